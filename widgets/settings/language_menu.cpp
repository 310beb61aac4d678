/*
 * Builds the Language submenu and keeps the user's choice under one settings key. Choosing an item
 * stores its code and shows a message, but does not switch the running program. The check marks
 * are worked out from the stored choice each time the menu opens, so several menus agree without
 * knowing of each other.
 */
#include "widgets/settings/language_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "core/user_dialogs.h"
#include "widgets/controls/language.h"
#include "widgets/settings/program_settings.h"

namespace lumetra {

// The texts of this file, in the user's language (the catalogues' context "LanguageText").
struct LanguageText {
  Q_DECLARE_TR_FUNCTIONS(LanguageText)
};

namespace {

constexpr const char* LanguageKey = "Language";

}  // namespace

// A hand-edited value that names no available language is ignored.
std::optional<QString> RememberedLanguage() {
  const QString code = ProgramSettings::Value(LanguageKey).toString();
  if (code.isEmpty()) return std::nullopt;
  return KnownLanguage(code, AvailableLanguages());
}

void RememberLanguage(const QString& code) { ProgramSettings::Store(LanguageKey, code); }

QMenu* AddLanguageMenu(QMenu* program, UserDialogs& dialogs) {
  QMenu* menu = program->addMenu(LanguageText::tr("Language"));
  menu->setObjectName("LanguageMenu");
  menu->menuAction()->setObjectName("ItemLanguage");
  auto* group = new QActionGroup(menu);
  for (const QString& code : AvailableLanguages()) {
    QAction* item = menu->addAction(LanguageName(code));
    item->setObjectName("Language_" + code);
    item->setCheckable(true);
    item->setData(code);
    // An action group is exclusive by default, so checking one language unchecks the others.
    group->addAction(item);
    // The handler keeps a reference to dialogs, which must therefore outlive the menu; the
    // connection itself ends with the menu.
    QObject::connect(item, &QAction::triggered, menu, [code, &dialogs] {
      RememberLanguage(code);
      const QString text =
          code == CurrentLanguage()
              ? LanguageText::tr("Lumetra speaks %1.").arg(LanguageName(code))
              : LanguageText::tr("Lumetra speaks %1 from its next start.")
                    .arg(LanguageName(code));
      dialogs.Inform(DialogIcon::Information, LanguageText::tr("Language").toStdString(),
                     text.toStdString());
    });
  }
  // The check marks the language chosen last, in whichever window's menu it was chosen.
  const auto markChosen = [group] {
    // With nothing usable remembered, the running language is checked. A language set in a system
    // file wins here too, even just after the user chose another.
    const QString chosen = RememberedLanguage().value_or(CurrentLanguage());
    for (QAction* item : group->actions()) item->setChecked(item->data().toString() == chosen);
  };
  markChosen();
  QObject::connect(menu, &QMenu::aboutToShow, group, markChosen);
  return menu;
}

}  // namespace lumetra
