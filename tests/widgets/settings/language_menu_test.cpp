#include "widgets/settings/language_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "tests/support/recording_dialogs.h"
#include "widgets/controls/language.h"
#include "widgets/settings/program_settings.h"

namespace lumetra {
namespace {

// Program > Language lists the languages by their own names; a choice is remembered for the next
// start, which says so, and the menu marks it in every window's copy.
TEST(LanguageMenuTest, AChoiceIsRememberedForTheNextStart) {
  ProgramSettings::Remove("Language");
  QMenu program;
  testing::RecordingDialogs dialogs;
  QMenu* menu = AddLanguageMenu(&program, dialogs);
  QStringList names;
  for (QAction* item : menu->actions()) names << item->text();
  EXPECT_EQ(names, (QStringList{"English", "Deutsch"}));
  EXPECT_TRUE(menu->findChild<QAction*>("Language_en")->isChecked()) << "English is spoken now";

  menu->findChild<QAction*>("Language_de")->trigger();
  EXPECT_EQ(RememberedLanguage(), "de");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Text, "Lumetra speaks Deutsch from its next start.");
  EXPECT_EQ(CurrentLanguage(), "en") << "the run goes on in its language";

  QMenu other;
  QMenu* copy = AddLanguageMenu(&other, dialogs);
  emit copy->aboutToShow();
  EXPECT_TRUE(copy->findChild<QAction*>("Language_de")->isChecked());

  // A hand-edited setting that names no language the program speaks is not used.
  ProgramSettings::Store("Language", "Klingon");
  EXPECT_EQ(RememberedLanguage(), std::nullopt);
  ProgramSettings::Remove("Language");
}

}  // namespace
}  // namespace lumetra
