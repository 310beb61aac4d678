/*
 * Runs the program's start from title to problem windows by real clicks and keys, and checks what
 * is open, which messages were shown and what the record file then holds. A `ProgramRun` builds
 * one whole program around fake dialogs, and its `SignIn` drives the title and the greeting. The
 * fixture gives each test an empty working directory, where the record file goes by default.
 * Several runs inside one test share that directory, so a later run can find what an earlier one
 * saved. A record file chosen by path has to be set in the state before `SignIn`.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "lessons/tutorials/tu_contents.h"
#include "tests/support/fake_ports.h"
#include "workspace/greeting.h"
#include "workspace/mdiform1.h"
#include "workspace/passwd.h"
#include "workspace/teacher_password.h"
#include "workspace/title.h"

namespace lumetra {
namespace {

using testing::FakeFeedbackView;
using testing::RecordingDialogs;

// The fixture stores the hash of this text and `SignIn` types the text itself, so both have to use
// this one constant.
constexpr const char* TestPassword = "Quokka7";

// One run of the program, in a folder of its own that outlives the run.
struct ProgramRun {
  ProgramRun() {
    start.Begin();
  }

  // The order of these members matters: the hub is built from references to the four above it, and
  // `start` from the hub. They are destroyed in reverse, so nothing outlives what it refers to.
  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  // Counts the calls of the callback given to `start`, so a test can tell one ending from none or
  // two.
  int ended = 0;
  StartUp start{windows, [this] { ++ended; }};

  // An option button takes clicks on its circle and caption only: click its circle.
  static void Click(QAbstractButton* button) {
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(8, button->height() / 2) : button->rect().center());
  }

  // The title, a click, then the greeting filled in and "Next" twice; coach answers "Coach".
  void SignIn(const QString& name, bool teacher = false,
              DialogAnswer coach = DialogAnswer::No) {
    // A failed ASSERT in here leaves only this method; the calling test goes on with its next
    // line.
    QTest::mouseClick(start.TitleWindow()->Image1, Qt::LeftButton);
    Greeting* greeting = start.GreetingWindow();
    ASSERT_NE(greeting, nullptr);
    ASSERT_TRUE(greeting->isVisible());
    // With the old text selected, the typed name replaces it instead of being added to it.
    greeting->UserNameText->selectAll();
    QTest::keyClicks(greeting->UserNameText, name);
    if (teacher) {
      // The timer is set before the click because the password has to be typed while that click is
      // still being handled. The lambda uses the `Passwd` child unchecked, so it must exist by the
      // time the timer fires.
      QTimer::singleShot(0, greeting, [greeting] {
        auto* password = greeting->findChild<Passwd*>();
        QTest::keyClicks(password->PasswordText, TestPassword);
        QTest::keyClick(password->PasswordText, Qt::Key_Return);
      });
      Click(greeting->TeacherRad);
    } else {
      Click(greeting->StudentRad);
    }
    Click(greeting->InClassRad);
    // Queued before "Next" is clicked, since the question is asked and answered inside that click.
    dialogs.answers.push_back(coach);
    Click(greeting->NextCmd);
    Click(greeting->NextCmd);
  }

  // Searches the whole tree under the frame and gives null when there is no such window, which
  // tests use to show that one is not open.
  QWidget* Child(const char* name) { return frame.findChild<QWidget*>(name); }
};

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    QDir::setCurrent(folder.path());
    StoreTeacherPasswordHash(HashTeacherPassword(TestPassword, HashCost::Smallest));
  }
  // The body runs before the members are destroyed, so the process has already left the temporary
  // folder when `folder` removes it.
  ~StartUpTest() override { QDir::setCurrent(home); }

  // A missing file counts as size 0, and a fresh `QFileInfo` is made on each call, so no earlier
  // size is remembered.
  static qint64 FileSize() { return QFileInfo(UserRecordFile).size(); }

  // Counts from 1, as `RecordNo` does: record 2 is element 1. The reader gets dialogs of its own,
  // so its messages never mix with those of a run.
  static UserRecord StoredRecord(int n) {
    RecordingDialogs quiet;
    return ReadUserRecords(quiet, UserRecordFile).at(n - 1);
  }

  // Initialised before the constructor body changes directory, so it holds the directory to go
  // back to.
  QString home = QDir::currentPath();
  QTemporaryDir folder;
};

TEST_F(StartUpTest, TitleComesFirstAndTheFrameOnlyAfterTheGreeting) {
  ProgramRun run;
  ASSERT_NE(run.start.TitleWindow(), nullptr);
  EXPECT_TRUE(run.start.TitleWindow()->isVisible());
  EXPECT_EQ(run.start.GreetingWindow(), nullptr);
  EXPECT_FALSE(run.frame.isVisible());
  run.SignIn("Ann");
  EXPECT_FALSE(run.start.TitleWindow()->isVisible());
  EXPECT_FALSE(run.start.GreetingWindow()->isVisible());
  EXPECT_TRUE(run.frame.isVisible());
  EXPECT_EQ(run.ended, 0);
}

// The program's own hub: only the title is made before the user signs in; the frame and the
// problem windows come after the last "Next", and the program's icon after the title's first
// picture.
TEST_F(StartUpTest, OnlyTheTitleIsMadeBeforeSigningIn) {
  // Counts hidden widgets too, so a window made but not yet shown is still caught.
  const auto made = [](const char* name) {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) count += widget->objectName() == name;
    return count;
  };
  // The icon belongs to the whole application and may be left from an earlier test; without this
  // reset the null check below could fail.
  QApplication::setWindowIcon(QIcon());
  TutorState state;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  WindowHub windows(state, dialogs, response);
  StartUp start(windows, [] {});
  start.Begin();
  EXPECT_TRUE(QApplication::windowIcon().isNull());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(start.TitleWindow()));
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
  EXPECT_FALSE(windows.HasFrame());
  for (const char* name : {"MDIForm1", "Generic", "Situate", "Greeting"}) {
    EXPECT_EQ(made(name), 0) << name;
  }

  QTest::mouseClick(start.TitleWindow(), Qt::LeftButton);
  Greeting& greeting = *start.GreetingWindow();
  QTest::mouseClick(greeting.NextCmd, Qt::LeftButton);  // refused: no name yet
  // The one message shown is the refusal; the frame must still not exist after it.
  ASSERT_EQ(dialogs.shown.size(), 1U);
  EXPECT_FALSE(windows.HasFrame());

  QTest::keyClicks(greeting.UserNameText, "Ann");
  greeting.StudentRad->click();
  greeting.NotInClassRad->click();
  dialogs.answers.push_back(DialogAnswer::No);
  greeting.NextCmd->click();
  // The first accepted "Next" is not enough to make the frame; the second one is.
  EXPECT_FALSE(windows.HasFrame());
  greeting.NextCmd->click();
  ASSERT_TRUE(windows.HasFrame());
  EXPECT_TRUE(windows.Frame().isVisible());
  for (const char* name : {"MDIForm1", "Generic", "Situate"}) EXPECT_EQ(made(name), 1) << name;
}

// No and Cancel open the problem windows; Yes opens the tutorials' contents, whose Cancel opens them.
TEST_F(StartUpTest, CoachAnswersOpenTheProblemWindowsOrTheTutorials) {
  for (DialogAnswer answer : {DialogAnswer::Yes, DialogAnswer::No, DialogAnswer::Cancel}) {
    ProgramRun run;
    run.SignIn("Ann", false, answer);
    ASSERT_FALSE(run.dialogs.shown.empty());
    const auto& coach = run.dialogs.shown.back();
    EXPECT_EQ(coach.Title, "Coach");
    EXPECT_EQ(coach.Text, "Do you want to learn how to use this program?");
    EXPECT_EQ(coach.Icon, DialogIcon::Question);
    EXPECT_TRUE(coach.Question);
    EXPECT_TRUE(run.frame.isVisible());
    auto* contents = run.frame.findChild<Tu_Contents*>("Tu_Contents");
    EXPECT_EQ(contents != nullptr, answer == DialogAnswer::Yes);
    // Only the answer Yes comes through here. After Cancel the checks below hold for all three
    // answers alike.
    if (contents != nullptr) {
      EXPECT_EQ(run.Child("Generic"), nullptr);
      QTest::mouseClick(contents->CancelCmd, Qt::LeftButton);
    }
    EXPECT_NE(run.Child("Situate"), nullptr);
    ASSERT_NE(run.Child("Generic"), nullptr);
    // Both problem windows are open by now, but `Generic` has to be the active one.
    EXPECT_EQ(run.frame.Area()->activeSubWindow()->widget(), run.Child("Generic"));
    EXPECT_GT(run.state.CurProblem, 0);
    EXPECT_EQ(run.ended, 0);
  }
}

TEST_F(StartUpTest, EndingBeforeTheGreetingIsDoneSavesNothing) {
  {
    ProgramRun run;
    run.start.TitleWindow()->close();
    EXPECT_EQ(run.ended, 1);
  }
  {
    // A name already typed makes no difference: cancelling still leaves no record file.
    ProgramRun run;
    QTest::mouseClick(run.start.TitleWindow(), Qt::LeftButton);
    QTest::keyClicks(run.start.GreetingWindow()->UserNameText, "Ann");
    QTest::mouseClick(run.start.GreetingWindow()->CancelCmd, Qt::LeftButton);
    EXPECT_EQ(run.ended, 1);
    EXPECT_FALSE(run.frame.isVisible());
  }
  EXPECT_FALSE(QFileInfo::exists(UserRecordFile));
}

// A new user's record is appended once however the run ends (Exit, the close box, or both); the
// next run with that name finds it and writes it back in its place.
TEST_F(StartUpTest, ANewUserIsAppendedOnceAndFoundNextTime) {
  struct Ending {
    const char* Name;
    bool Exit;
    bool CloseBox;
  };
  // The third case ends the run both ways, so a second save would show as a fourth record.
  const Ending endings[] = {{"Bob", true, false}, {"Ann", false, true}, {"Cid", true, true}};
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.Name);
    ProgramRun run;
    run.SignIn(ending.Name);
    // Status 2 goes with a name not yet in the file; the run further down gets 1 for a name that
    // was found.
    EXPECT_EQ(run.state.RecordStatus, 2);
    // Changed after the sign-in, so finding it in the file proves that the state at the end of the
    // run was written.
    run.state.UserRec.ValueForm = Applied;
    if (ending.Exit) run.frame.findChild<QAction*>("ExitItem")->trigger();
    if (ending.CloseBox) run.frame.close();
    EXPECT_FALSE(run.frame.isVisible());
  }
  // Three runs with one record each, in the order of the runs: Bob is 1, Ann 2 and Cid 3.
  ASSERT_EQ(FileSize(), 3 * UserRecordSize);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(StoredRecord(n).UserName.Trimmed(), endings[n - 1].Name);
    EXPECT_EQ(StoredRecord(n).ValueForm, Applied);
    EXPECT_EQ(StoredRecord(n).PercentSkill, Start);
  }

  ProgramRun again;
  again.SignIn("Ann");
  EXPECT_EQ(again.state.RecordStatus, 1);
  // Ann was the second to be appended. The size stays at three records after this run, so hers was
  // overwritten in place.
  EXPECT_EQ(again.state.RecordNo, 2);
  EXPECT_EQ(again.state.UserRec.ValueForm, Applied);
  again.state.UserRec.ScoreForm = Known;
  again.frame.findChild<QAction*>("ExitItem")->trigger();
  EXPECT_EQ(FileSize(), 3 * UserRecordSize);
  EXPECT_EQ(StoredRecord(2).ScoreForm, Known);
}

// A record file chosen on the command line is the one read and written; the working directory
// gets none.
TEST_F(StartUpTest, AChosenRecordFileIsReadAndWritten) {
  ASSERT_TRUE(QDir().mkdir("class"));
  const std::string chosen = QDir("class").absoluteFilePath("7b.dat").toStdString();
  {
    ProgramRun run;
    // Has to come before `SignIn`, which looks the name up in the record file.
    run.state.RecordPath = chosen;
    run.SignIn("Ann");
    run.state.UserRec.ValueForm = Applied;
    run.frame.findChild<QAction*>("ExitItem")->trigger();
  }
  EXPECT_FALSE(QFileInfo::exists(UserRecordFile));
  ASSERT_EQ(QFileInfo(QString::fromStdString(chosen)).size(), UserRecordSize);

  ProgramRun again;
  again.state.RecordPath = chosen;
  again.SignIn("Ann");
  EXPECT_EQ(again.state.RecordStatus, 1);
  EXPECT_EQ(again.state.UserRec.ValueForm, Applied);
}

// A record file that cannot be used is said once at the sign-in, naming the file and the
// reason, and the run goes on to the problem windows.
TEST_F(StartUpTest, AnUnusableRecordFileIsSaidOnceAtTheSignIn) {
  ASSERT_TRUE(QDir().mkdir("a-folder"));
  // Two ways to fail: a file in a directory that does not exist, and a path that is itself a
  // directory.
  for (const QString& name : {QString("missing/s_rec1.dat"), QString("a-folder")}) {
    SCOPED_TRACE(name.toStdString());
    const std::string path = QDir().absoluteFilePath(name).toStdString();
    ProgramRun run;
    run.state.RecordPath = path;
    run.SignIn("Ann");
    std::vector<std::string> said;
    // The sign-in also shows the "Coach" question, so boxes are picked by title before they are
    // counted.
    for (const auto& box : run.dialogs.shown) {
      if (box.Title == "User Record") said.push_back(box.Text);
    }
    ASSERT_EQ(said.size(), 1u);
    const std::string named = "File Error\n\nThe user record file " + path + "\n";
    EXPECT_EQ(said[0].substr(0, named.size()), named);
    // The text must go on after the fixed beginning, by at least two characters; the wording of
    // the reason is left open.
    EXPECT_GT(said[0].size(), named.size() + 1);
    EXPECT_NE(run.Child("Generic"), nullptr);
  }
}

TEST_F(StartUpTest, TeacherModeEnablesTheTeacherItems) {
  // The second pass signs in as a student, which shows that the items exist in both modes and
  // differ only in being enabled.
  for (bool teacher : {true, false}) {
    SCOPED_TRACE(teacher);
    ProgramRun run;
    run.SignIn("Ann", teacher);
    EXPECT_EQ(run.state.UserMode, teacher ? TeacherMode : StudentMode);
    for (const char* item : {"ItemSolution", "ItemPractice", "ItemBank"}) {
      auto* action = run.Child("Generic")->findChild<QAction*>(item);
      ASSERT_NE(action, nullptr) << item;
      EXPECT_EQ(action->isEnabled(), teacher) << item;
    }
  }
}

}  // namespace
}  // namespace lumetra
