// The table of misleading control names stays true: each named control shows what the table says.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/shared_state.h"
#include "tests/support/modal_student.h"
#include "tests/support/program_run.h"
#include "widgets/hub/control_names.h"

namespace lumetra {
namespace {

// What a control shows: its caption or its frame's title, else its accessible name.
QString Shown(const QWidget& control) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
  else if (auto* frame = qobject_cast<const QGroupBox*>(&control)) text = frame->title();
  else if (auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
  return text.trimmed().isEmpty() ? control.accessibleName() : text.trimmed();
}

// The faults of the table's rows for one window: a control missing, or showing something else.
QStringList Faults(const QWidget& window) {
  QStringList faults;
  for (const ControlMeaning& row : MisleadingControlNames) {
    if (window.objectName() != QLatin1String(row.Window)) continue;
    const auto* control = window.findChild<QWidget*>(row.Control);
    if (control == nullptr) faults << QString("%1 is missing").arg(row.Control);
    else if (Shown(*control) != QLatin1String(row.Shows)) {
      faults << QString("%1 shows \"%2\"").arg(row.Control, Shown(*control));
    }
  }
  return faults;
}

class ControlNamesTest : public ::testing::Test, protected testing::HubRun {
 protected:
  ControlNamesTest() { state.UserMode = TeacherMode; }
};

TEST_F(ControlNamesTest, EveryNamedControlShowsWhatTheTableSays) {
  windows.OpenProblemWindows();
  windows.ShowCalculator();
  QStringList faults;
  for (const char* child : {"Generic", "Calculator"}) {
    const auto* window = frame.findChild<QWidget*>(child);
    ASSERT_NE(window, nullptr) << child;
    faults << Faults(*window);
  }
  const testing::Student teacher(
      {{"SystemInfo", "CloseCmd", [&](QWidget& window) { faults << Faults(window); }}});
  windows.ShowSystemInfo();
  EXPECT_EQ(teacher.Seen(), QStringList{"SystemInfo"});
  EXPECT_EQ(faults.join("; ").toStdString(), "");
}

}  // namespace
}  // namespace lumetra
