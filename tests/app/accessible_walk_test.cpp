// A student who uses a screen reader hears what each window shows: every control that shows
// content is read by its text or by what it means, never as nothing or as its internal name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <map>

#include "app/feedback_windows.h"
#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/modal_student.h"
#include "tests/support/named_controls.h"
#include "tests/support/window_walk.h"
#include "widgets/controls/mnemonics.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::UnreadControls;

// Walks every window it is given, and every modal window the moment it is open, keeping what a
// screen reader would miss in each, by window.
class Walker {
 public:
  void Walk(QWidget& window) {
    walked_[window.objectName()] = UnreadControls(window).join(", ").toStdString();
  }

  const std::map<QString, std::string>& Walked() const { return walked_; }

 private:
  std::map<QString, std::string> walked_;
  testing::ModalWalker modals_{[this](QWidget& window) { Walk(window); }};
};

class AccessibleWalkTest : public ::testing::Test, protected testing::TeacherSession {
 protected:
  // The windows of their own that are open now (the tutorials and their contents).
  void WalkOpenWindows() {
    for (QWidget* window : testing::OwnWindowsBeside(frame)) {
      if (!window->objectName().isEmpty()) walker.Walk(*window);
    }
  }

  Walker walker;
};

TEST_F(AccessibleWalkTest, EveryWindowIsReadByWhatItShows) {
  for (void (WindowHub::*show)() : {&WindowHub::OpenProblemWindows, &WindowHub::ShowSpread,
                                    &WindowHub::ShowZTable, &WindowHub::ShowCalculator,
                                    &WindowHub::ShowHelpTerm, &WindowHub::ShowInfo,
                                    &WindowHub::ShowReport, &WindowHub::ShowSystemInfo,
                                    &WindowHub::ShowModify, &WindowHub::ShowProgress,
                                    &WindowHub::ShowClassView, &WindowHub::ShowWorksheets}) {
    (windows.*show)();
  }
  for (QMdiSubWindow* child : frame.Area()->subWindowList()) walker.Walk(*child->widget());
  windows.ShowTutorialContents();
  WalkOpenWindows();
  for (int which : {0, 1, 2}) {
    windows.ShowTutorial(which);
    WalkOpenWindows();
  }
  for (int code : TutorWindowCodes()) windows.RunTutorAction(code);
  // Guide on the empty workspace: the response, its explanation; then a verdict with a picture.
  frame.findChild<QPushButton*>("CueCmd")->click();
  Feedback illustrated;
  illustrated.Headline = "Your answer is wrong.";
  illustrated.ExplainList = {" ", "Look at the formula."};
  illustrated.MoreVisible = true;
  illustrated.Picture = {5, "z-score.", "mean, sd, score, ", "percent-below", "z-score,"};
  feedback.ShowResponse(illustrated);

  for (const char* window : {"Generic", "Situate", "Spread", "ZTable", "Calculator", "HelpTerm", "Info",
                             "Report", "SystemInfo", "Modify", "Progress", "ClassView", "Worksheets", "Tu_Contents",
                             "Tu_Template", "Tu_Spread", "Tu_ZTable", "Instruct", "CM_Score", "CP_ZtoA",
                             "T_ND1", "Exercise", "Response", "Explain2", "Illustrate"}) {
    ASSERT_TRUE(walker.Walked().count(window)) << window << " was not walked";
  }
  for (const auto& [window, unread] : walker.Walked()) {
    EXPECT_EQ(unread, "") << window.toStdString() << " has controls read as nothing or their name";
  }
}

// The marked letters of a row of menus or items, and the texts that have none or share one.
QStringList Unmarked(const QList<QAction*>& actions, const QString& where) {
  QStringList faults;
  QStringList letters;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QString text = action->text();
    const int mark = text.indexOf('&');
    if (mark < 0 || mark + 1 >= text.size()) {
      faults << where + " > " + text + " has no mnemonic";
    } else if (letters.contains(text[mark + 1].toLower())) {
      faults << where + " > " + text + " shares its mnemonic";
    } else {
      letters << text[mark + 1].toLower();
    }
    if (QMenu* sub = action->menu()) faults << Unmarked(sub->actions(), where + " > " + WithoutMnemonic(text));
  }
  return faults;
}

// Alt and a letter opens each menu of each window, a letter chooses an item.
TEST_F(AccessibleWalkTest, EveryMenuOfEveryChildHasItsOwnMnemonics) {
  windows.OpenProblemWindows();
  windows.ShowSpread();
  windows.ShowZTable();
  windows.ShowCalculator();
  for (QMdiSubWindow* child : frame.Area()->subWindowList()) {
    frame.Area()->setActiveSubWindow(child);
    const QList<QAction*> menus = frame.menuBar()->actions();
    EXPECT_FALSE(menus.isEmpty()) << child->objectName().toStdString();
    EXPECT_EQ(Unmarked(menus, child->objectName()).join("\n").toStdString(), "");
  }
  EXPECT_EQ(WithoutMnemonic(frame.findChild<QAction*>("ExitItem")->text()), "Exit");
}

// After Guide a screen reader reads the response's verdict itself, and the next verdict replaces
// it in the same window.
TEST_F(AccessibleWalkTest, TheVerdictIsReadAsTheHeadline) {
  windows.OpenProblemWindows();
  QStringList read;
  QStringList shown;
  const auto look = [&](QWidget& response) {
    QLabel* verdict = response.findChild<QLabel*>("MsgLbl");
    shown << verdict->text();
    read << AccessibleNameOf(verdict);
  };
  testing::Student student({{"Response", "OkCmd", look}, {"Response", "OkCmd", look}});
  frame.findChild<QPushButton*>("CueCmd")->click();
  Feedback next;
  next.Headline = "Find out the final solution now.";
  feedback.ShowResponse(next);
  ASSERT_EQ(student.Seen().size(), 2);
  EXPECT_FALSE(shown[0].isEmpty());
  EXPECT_EQ(shown[1], "Find out the final solution now.");
  EXPECT_EQ(read, shown);
}

}  // namespace
}  // namespace lumetra
