#include "app/window_hub.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "teacher/modify.h"
#include "tests/support/fake_ports.h"
#include "tests/support/modal_student.h"
#include "widgets/controls/mnemonics.h"
#include "widgets/controls/twips.h"
#include "widgets/settings/problem_bank_setting.h"
#include "workspace/mdiform1.h"
#include "workspace/situate.h"

namespace lumetra {
namespace {

using testing::FakeFeedbackView;
using testing::RecordingDialogs;

int ProblemsLogged(const TutorState& state) {
  int count = 0;
  for (int i = 1; i <= state.ActivityCount; ++i) {
    if (state.ActivityLog[i].Category.Trimmed() == "Problem") ++count;
  }
  return count;
}

class WindowHubTest : public ::testing::Test {
 protected:
  WindowHubTest() {
    state.UserMode = StudentMode;
    state.UserRec.PercentSkill = Start;
  }

  QWidget* Child(const char* name) { return frame.findChild<QWidget*>(name); }
  std::string MenuTitles() {
    QStringList titles;
    for (QAction* menu : frame.menuBar()->actions()) titles << WithoutMnemonic(menu->text());
    return titles.join(" ").toStdString();
  }

  // The student closes a child window of the frame with its close box.
  void CloseChild(const char* name) {
    ASSERT_NE(Child(name), nullptr);
    qobject_cast<QMdiSubWindow*>(Child(name)->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Child(name), nullptr);
  }

  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

TEST_F(WindowHubTest, ProblemWindowsOpenOnceWithOneProblem) {
  windows.OpenProblemWindows();
  windows.OpenProblemWindows();
  EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
  EXPECT_EQ(ProblemsLogged(state), 1);
  EXPECT_GT(state.CurProblem, 0);
  EXPECT_EQ(frame.Area()->activeSubWindow()->widget()->objectName(), "Generic");
}

// A closed situation window loads again when the student asks for it, and picks a problem.
TEST_F(WindowHubTest, SituationLoadsAgainAfterItWasClosed) {
  windows.OpenProblemWindows();
  CloseChild("Situate");
  windows.ShowSituate();
  EXPECT_NE(Child("Situate"), nullptr);
  EXPECT_EQ(ProblemsLogged(state), 2);
}

// Stepping to a problem while the situation window is closed shows that problem, not another.
TEST_F(WindowHubTest, NextProblemReopensTheSituationWithThatProblem) {
  windows.OpenProblemWindows();
  const int before = state.CurProblem;
  CloseChild("Situate");
  frame.findChild<QAction*>("NextProbItem")->trigger();
  EXPECT_EQ(state.CurProblem, before + 1);
  EXPECT_EQ(ProblemsLogged(state), 2);
  auto* itemNo = frame.findChild<QLabel*>("ItemNoLbl");
  ASSERT_NE(itemNo, nullptr);
  EXPECT_EQ(itemNo->text().trimmed(), QString::number(before + 1));
  EXPECT_EQ(Child("Situate")->parentWidget()->pos(), TwipsPoint(50, 50));
}

// Exit and the frame's close box both keep a new student's record, written once; a student
// without a record writes nothing.
TEST_F(WindowHubTest, ClosingTheFrameSavesTheRecordOnce) {
  QTemporaryDir folder;
  const QString home = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  for (bool throughExit : {true, false}) {
    QFile::remove(UserRecordFile);
    TutorState student;
    student.UserName = throughExit ? "Ann" : "Bob";
    InitUserRecord(student);
    MDIForm1 own;
    own.show();
    {
      WindowHub hub(student, own, dialogs, response);
      if (throughExit) hub.ExitProgram();
      else own.close();
    }
    EXPECT_FALSE(own.isVisible());
    EXPECT_EQ(QFileInfo(UserRecordFile).size(), UserRecordSize) << throughExit;
    EXPECT_EQ(student.RecordStatus, 1);
  }
  QFile::remove(UserRecordFile);
  {
    MDIForm1 own;
    WindowHub hub(state, own, dialogs, response);  // a student kept in memory only
    own.close();
  }
  EXPECT_FALSE(QFile::exists(UserRecordFile));
  EXPECT_TRUE(dialogs.shown.empty());
  QDir::setCurrent(home);
}

// However a tool closes, or whenever the workspace is asked for, the frame shows the workspace's
// menus: Problem > Next Problem never goes missing.
TEST_F(WindowHubTest, ClosingAToolBringsBackTheWorkspaceMenus) {
  struct Way {
    const char* Name;
    std::function<void(QMdiSubWindow&)> Close;
  };
  const std::vector<Way> ways = {
      {"close box", [](QMdiSubWindow& window) { window.close(); }},
      {"Template", [](QMdiSubWindow& window) {
         window.widget()->findChild<QAction*>("ItemTemplate")->trigger();
       }},
      {"Done", [](QMdiSubWindow& window) {  // only the z-table has a Done button
         window.widget()->findChild<QPushButton*>("OKCmd")->click();
       }},
  };
  frame.show();
  windows.OpenProblemWindows();
  const std::string workspaceMenus = MenuTitles();
  ASSERT_EQ(workspaceMenus, "Program Problem Edit Tutor Tools System Help");
  for (const char* tool : {"Spread1Item", "ZTableItem", "CalculatorItem"}) {
    for (const Way& way : ways) {
      if (way.Name == std::string("Done") && tool != std::string("ZTableItem")) continue;
      frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Child("Situate")->parentWidget()));
      frame.findChild<QAction*>(tool)->trigger();
      ASSERT_NE(MenuTitles(), workspaceMenus) << tool;
      way.Close(*frame.Area()->activeSubWindow());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(MenuTitles(), workspaceMenus) << tool << " by " << way.Name;
    }
  }
}

// The controls a first-time student has to find explain themselves in a tool tip, and the
// frame's status bar shows the same text.
TEST_F(WindowHubTest, ControlsAStudentMustFindCarryTips) {
  windows.OpenProblemWindows();
  windows.ShowSpread();
  windows.ShowZTable();
  const std::vector<std::pair<const char*, QStringList>> controls = {
      {"Generic", {"GivenLbl_0", "GivenLbl_8", "SubgoalLbl_4", "FQLbl", "GivenText_0", "SubgoalText_8",
                   "AnswerText", "Label9", "ZScoreLbl", "EmptyLbl", "Label6", "CueCmd", "DoneCmd"}},
      {"Spread", {"Op1Text", "Op2Text", "OperatorText", "Op3Text", "Text2", "Text5", "GoCmd"}},
      {"ZTable", {"ZScoreText", "ZGoCmd", "AreaText", "AGoCmd"}},
  };
  for (const auto& [windowName, names] : controls) {
    QWidget* window = Child(windowName);
    ASSERT_NE(window, nullptr) << windowName;
    for (const QString& name : names) {
      auto* control = window->findChild<QWidget*>(name);
      ASSERT_NE(control, nullptr) << name.toStdString();
      EXPECT_FALSE(control->toolTip().isEmpty()) << name.toStdString();
      EXPECT_EQ(control->statusTip(), control->toolTip()) << name.toStdString();
    }
  }
  auto* guide = Child("Generic")->findChild<QWidget*>("CueCmd");
  QStatusTipEvent hover(guide->statusTip());
  QCoreApplication::sendEvent(guide, &hover);
  EXPECT_EQ(frame.statusBar()->currentMessage(), guide->statusTip());
}

TEST_F(WindowHubTest, TheSystemMenuOpensTheTeachersWindowsModally) {
  QTemporaryDir folder;
  const QString home = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  state.UserMode = TeacherMode;
  const struct {
    void (WindowHub::*show)();
    const char* window;
    const char* button;
  } cases[] = {{&WindowHub::ShowReport, "Report", "CloseCmd"},
               {&WindowHub::ShowSystemInfo, "SystemInfo", "CloseCmd"},
               {&WindowHub::ShowModify, "Modify", "DoneCmd"}};
  for (const auto& c : cases) {
    const testing::Student teacher({testing::Student::Step{c.window, c.button}});
    (windows.*c.show)();
    EXPECT_EQ(teacher.Seen(), QStringList{c.window});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_TRUE(dialogs.shown.empty());
  QDir::setCurrent(home);
}

// The program's own hub makes its frame when first asked for it, once; its message boxes stand
// alone before that and open over the frame afterwards.
TEST(ProgramHub, MakesTheFrameWhenFirstAskedAndPutsTheBoxesOverIt) {
  // The parent of the box the hub shows, once it is open; nothing when none opened.
  const auto parentOfBox = [](UserDialogs& boxes) {
    std::optional<QWidget*> parent;
    QTimer::singleShot(0, [&parent] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      parent = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    boxes.Inform(DialogIcon::Information, "Message", "Enter your name first.");
    return parent;
  };
  TutorState state;
  WindowHub hub(state);
  EXPECT_FALSE(hub.HasFrame());
  EXPECT_EQ(parentOfBox(hub.Dialogs()), std::optional<QWidget*>(nullptr));
  EXPECT_FALSE(hub.HasFrame());
  MDIForm1& frame = hub.Frame();
  EXPECT_EQ(&hub.Frame(), &frame);
  EXPECT_EQ(hub.FrameWidget(), &frame);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(parentOfBox(hub.Dialogs()), std::optional<QWidget*>(&frame));
}

// A teacher edits a problem and saves the bank; the next run gives it to a student.
TEST_F(WindowHubTest, ABankATeacherSavedIsTheNextRunsBank) {
  QTemporaryDir folder;
  state.UserMode = TeacherMode;
  InitProblemBank(state);
  {
    Modify modify(windows);
    modify.QueryText->setPlainText("Edited: who scored above 60?");
    modify.SaveProblem();
    ASSERT_TRUE(modify.SaveBankTo(folder.filePath("bank.dat").toStdString()));
  }
  TutorState student;
  student.UserMode = StudentMode;
  student.UserRec.PercentSkill = Start;
  MDIForm1 own;
  WindowHub hub(student, own, dialogs, response);
  hub.OpenProblemWindows();
  EXPECT_EQ(student.CurProblem, 17);
  EXPECT_EQ(student.ProblemBank[17].Query, "Edited: who scored above 60?");
  auto* question = own.findChild<QLabel*>("QuestionLbl");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text(), WithLastWordKept("Edited: who scored above 60?"));
  EXPECT_TRUE(dialogs.shown.empty());
  RememberProblemFile({});
}

}  // namespace
}  // namespace lumetra
