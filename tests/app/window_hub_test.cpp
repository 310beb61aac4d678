#include "app/window_hub.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/fake_ports.h"
#include "widgets/twips.h"
#include "workspace/mdiform1.h"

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

}  // namespace
}  // namespace lumetra
