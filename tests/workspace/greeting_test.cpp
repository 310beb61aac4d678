/*
 * Drives the sign-in window with simulated keys and clicks and checks what the user sees, what
 * lands in the shared state and what reaches the user record file. An accepted sign-in takes two
 * presses of Next: the first swaps the welcome label for a personal text, the second fills the
 * state, looks up or starts the record and emits signedIn. Choosing "Teacher" opens a password
 * window inside that click, so the answer to it has to be queued beforehand. The fixture gives
 * each test its own folder, password, state and recorded messages, while several tests build
 * further windows to stand for another run of the program.
 */
#include "workspace/greeting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/recording_dialogs.h"
#include "workspace/passwd.h"
#include "widgets/settings/program_settings.h"
#include "workspace/teacher_password.h"

namespace lumetra {
namespace {

using testing::RecordingDialogs;

// The fixture stores only this password's hash. The capital Q lets a test tell an exact comparison
// from one that ignores case.
constexpr const char* TestPassword = "Quokka7";

// A shown greeting in an empty temporary folder. Because the folder is new for each test, records
// saved by one test are not found by the next, and record numbers and file sizes can be checked
// exactly.
class GreetingTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so home holds the old directory before it
  // is changed here.
  GreetingTest() {
    QDir::setCurrent(folder.path());
    StoreTeacherPasswordHash(HashTeacherPassword(TestPassword, HashCost::Smallest));
    greeting.show();
  }
  // Leaves the temporary folder before the members are destroyed, because QTemporaryDir then
  // deletes it and some platforms refuse to delete the current directory.
  ~GreetingTest() override { QDir::setCurrent(home); }

  void TypeName(const QString& name) {
    // The box opens with one blank in it; without the clear, the typed name would be joined to
    // that blank.
    greeting.UserNameText->clear();
    QTest::keyClicks(greeting.UserNameText, name);
  }
  // Types any letters as a keyboard does, one key event each (QTest types only ASCII).
  static void TypeLetters(QWidget* box, const QString& letters) {
    for (QChar letter : letters) {
      // The key code is 0 because the line edit inserts the event's text. A combining accent is a
      // QChar of its own, so it arrives as a separate event after its letter.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(box, &press);
    }
  }
  // An option button takes clicks on its circle and caption only: click its circle.
  static void Click(QAbstractButton* button) {
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(8, button->height() / 2) : button->rect().center());
  }

  // Clicks "Teacher" and, once the password window is up, lets answer work on it.
  void ChooseTeacher(const std::function<void(Passwd&)>& answer) {
    // Queued before the click, since the click does not return until the password window closes;
    // the timer then fires in that window's event loop. Queued afterwards, it would come too late
    // to answer.
    QTimer::singleShot(0, &greeting, [this, answer] {
      auto* password = greeting.findChild<Passwd*>();
      ASSERT_NE(password, nullptr);
      answer(*password);
      // Closes a window that answer left open, so that the click below can return. Tests also use
      // this as the close box: they simply type and do nothing more.
      if (password->isVisible()) password->close();
    });
    Click(greeting.TeacherRad);
  }

  // Makes the greeting ready for an accepted Next, as a student who is in a class. It does not
  // press Next itself.
  void FillIn(const QString& name) {
    TypeName(name);
    Click(greeting.StudentRad);
    Click(greeting.InClassRad);
  }

  // The order of these members matters: greeting works on state and dialogs, so they are built
  // before it and destroyed after it, and signedIn can only watch a greeting that exists.
  QString home = QDir::currentPath();
  QTemporaryDir folder;
  TutorState state;
  RecordingDialogs dialogs;
  Greeting greeting{state, dialogs};
  QSignalSpy signedIn{&greeting, &Greeting::signedIn};
};

TEST_F(GreetingTest, OpensWithOneBlankAndNothingChosen) {
  EXPECT_EQ(greeting.windowTitle(), "Greeting");
  EXPECT_EQ(greeting.pos(), QPoint(87, 73));
  EXPECT_EQ(greeting.UserNameText->text(), " ");
  EXPECT_TRUE(greeting.WelcomeLbl->isVisible());
  EXPECT_FALSE(greeting.InfoText->isVisible());
  // Mode 0 means that neither student nor teacher has been chosen.
  EXPECT_EQ(state.UserMode, 0);
  EXPECT_TRUE(state.UserName.empty());
  EXPECT_TRUE(state.InClass.empty());
}

// The greeting asks for no minimise or maximise button, and where a window manager shows one all
// the same, a minimised greeting comes straight back: it is the only window of the program.
TEST_F(GreetingTest, HasNoMinimiseOrMaximiseAndStaysUp) {
  EXPECT_FALSE(greeting.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Equal minimum and maximum sizes mean that the window cannot be resized.
  EXPECT_EQ(greeting.minimumSize(), greeting.maximumSize());
  greeting.setWindowState(Qt::WindowMinimized);
  // The window may come back only after some events have run, so this waits up to 20 times 5 ms
  // and stops as soon as it is restored.
  for (int i = 0; i < 20 && greeting.isMinimized(); ++i) QTest::qWait(5);
  EXPECT_FALSE(greeting.isMinimized());
}

// Each refusal names what is missing, keeps what was typed, and does not count as a click.
TEST_F(GreetingTest, RefusesIncompleteEntriesWithTheirMessage) {
  // Student and InClass say whether that choice is clicked before Next; each row leaves out
  // exactly one entry. A name of blanks only counts as no name.
  struct Case {
    const char* Name;
    bool Student;
    bool InClass;
    const char* Message;
  };
  const Case cases[] = {
      {"   ", true, true, "Enter your name first."},
      {"Ann", false, true, "Are you a student or teacher? Select one."},
      {"Ann", true, false, "Are you in any Statistics Classed now? Select one."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    TutorState own;
    RecordingDialogs messages;
    // A new window for each row, so that no choice carries over and exactly one message is
    // expected.
    Greeting window(own, messages);
    window.show();
    window.UserNameText->setText(c.Name);
    if (c.Student) Click(window.StudentRad);
    if (c.InClass) Click(window.NotInClassRad);
    Click(window.NextCmd);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].Text, c.Message);
    EXPECT_EQ(messages.shown[0].Title, "Message");
    EXPECT_EQ(messages.shown[0].Icon, DialogIcon::Information);
    EXPECT_EQ(window.UserNameText->text(), c.Name);
    // The welcome label still showing proves that the refused Next did not move on to the second
    // step.
    EXPECT_TRUE(window.WelcomeLbl->isVisible());
  }
}

TEST_F(GreetingTest, FirstAcceptedNextWelcomesAndTheSecondSignsIn) {
  TypeName("Ann");
  Click(greeting.NextCmd);  // refused: no choices yet
  Click(greeting.StudentRad);
  Click(greeting.NotInClassRad);
  Click(greeting.NextCmd);
  EXPECT_TRUE(greeting.isVisible());
  EXPECT_FALSE(greeting.WelcomeLbl->isVisible());
  EXPECT_TRUE(greeting.InfoText->isVisible());
  EXPECT_EQ(greeting.InfoText->toPlainText(),
            "Ann, welcome to use the Lumetra.  In the next 20 minutes, you are going to learn how "
            "to solve educational problems by using Normal Distribution. Click on 'Next' again.");
  EXPECT_EQ(signedIn.count(), 0);
  // The first accepted Next only changes the text; the record is not looked up yet.
  EXPECT_EQ(state.RecordStatus, 0);

  Click(greeting.NextCmd);
  EXPECT_FALSE(greeting.isVisible());
  EXPECT_EQ(signedIn.count(), 1);
  EXPECT_EQ(state.UserName, "Ann");
  EXPECT_EQ(state.UserMode, StudentMode);
  EXPECT_EQ(state.InClass, "no");
  // The one message is from the refused click at the start; neither accepted Next adds another.
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(GreetingTest, EnterInTheNameBoxActsAsNextAndOnAButtonPressesIt) {
  FillIn("Ann");
  QTest::keyClick(greeting.UserNameText, Qt::Key_Return);
  EXPECT_TRUE(greeting.InfoText->isVisible());
  EXPECT_EQ(signedIn.count(), 0);
  // Key_Enter is the keypad's key and Key_Return the main one; both must work. This is the second
  // accepted Next, so it signs in.
  QTest::keyClick(greeting.UserNameText, Qt::Key_Enter);
  EXPECT_EQ(signedIn.count(), 1);

  TutorState own;
  Greeting window(own, dialogs);
  QSignalSpy cancelled(&window, &Greeting::cancelled);
  window.show();
  window.UserNameText->setText("Bob");
  Click(window.StudentRad);
  Click(window.InClassRad);
  window.NextCmd->setFocus();
  QTest::keyClick(window.NextCmd, Qt::Key_Return);
  EXPECT_TRUE(window.InfoText->isVisible());
  // On an option button Enter means "Next", the greeting's default.
  window.InClassRad->setFocus();
  QTest::keyClick(window.InClassRad, Qt::Key_Return);
  // This was the second Next, so the window closes by signing in; the count of cancelled below
  // shows that it was not closed by Cancel.
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(cancelled.count(), 0);

  TutorState third;
  Greeting escaped(third, dialogs);
  QSignalSpy escapedCancel(&escaped, &Greeting::cancelled);
  escaped.show();
  escaped.CancelCmd->setFocus();
  // With the focus on Cancel, Enter presses that button and not the default Next.
  QTest::keyClick(escaped.CancelCmd, Qt::Key_Enter);
  EXPECT_EQ(escapedCancel.count(), 1);
}

// The password is trimmed and compared exactly; the buttons always show the mode in force.
// Enter or OK decides the mode; Cancel or the close box leave it as it was.
TEST_F(GreetingTest, TeacherPasswordDecidesTheMode) {
  // Close has no branch of its own in the test: the window is left open and ChooseTeacher closes
  // it.
  enum class Ending { Enter, OK, Cancel, Close };
  struct Case {
    const char* Typed;
    Ending How;
    int Mode;
  };
  const Case cases[] = {
      {"Quokka7", Ending::Enter, TeacherMode},
      {"Quokka7", Ending::OK, TeacherMode},
      {"  Quokka7 ", Ending::Enter, TeacherMode},
      {"quokka7", Ending::Enter, StudentMode},
      {"Quokka", Ending::OK, StudentMode},
      {"", Ending::Enter, StudentMode},
      {"Quokka7", Ending::Cancel, 0},  // nothing chosen yet
      {"Quokka7", Ending::Close, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Back to nothing chosen, while the buttons still show the previous row's result. The first
    // Cancel row follows a row that checked StudentRad, so the greeting has to uncheck it again to
    // match mode 0.
    state.UserMode = 0;
    ChooseTeacher([&](Passwd& password) {
      EXPECT_EQ(password.windowTitle(), "Password");
      EXPECT_EQ(password.PasswordText->echoMode(), QLineEdit::Password);
      QTest::keyClicks(password.PasswordText, c.Typed);
      if (c.How == Ending::Enter) QTest::keyClick(password.PasswordText, Qt::Key_Return);
      if (c.How == Ending::OK) Click(password.OKCmd);
      if (c.How == Ending::Cancel) Click(password.CancelCmd);
    });
    EXPECT_EQ(state.UserMode, c.Mode);
    EXPECT_EQ(greeting.TeacherRad->isChecked(), c.Mode == TeacherMode);
    EXPECT_EQ(greeting.StudentRad->isChecked(), c.Mode == StudentMode);
  }
  // A wrong or empty password makes the user a student without any message.
  EXPECT_TRUE(dialogs.shown.empty());
}

// OK and Cancel stand beside the box; the text under it tells a new teacher, while the shipped
// password is in force, where it is written and to change it at once.
TEST_F(GreetingTest, ThePasswordWindowTellsANewTeacherHowToGetIn) {
  // The order counts: the fixture has stored a password of its own, and removing that setting in
  // the second round puts the shipped one in force for the rest of the test.
  for (const bool shipped : {false, true}) {
    SCOPED_TRACE(shipped);
    if (shipped) ProgramSettings::Remove("TeacherPassword");
    Passwd password(state, dialogs, &greeting);
    password.show();
    const QRect box = password.PasswordText->geometry();
    for (QPushButton* button : {password.OKCmd, password.CancelCmd}) {
      EXPECT_EQ(button->geometry().top(), box.top()) << button->text().toStdString();
      EXPECT_GT(button->geometry().left(), box.right());
      EXPECT_TRUE(password.rect().contains(button->geometry()));
    }
    EXPECT_EQ(password.OKCmd->text(), "OK");
    EXPECT_EQ(password.CancelCmd->text(), "Cancel");
    EXPECT_EQ(password.NoteLbl->text(), PasswordNote(shipped));
    EXPECT_EQ(password.NoteLbl->text().contains("teachers' guide"), shipped);
    EXPECT_EQ(password.NoteLbl->text().contains("lumetra --set-teacher-password"), shipped);
    // The label is at least as tall as its wrapped text needs at this width, so no line of the
    // note is cut off.
    EXPECT_GE(password.NoteLbl->height(), password.NoteLbl->heightForWidth(password.NoteLbl->width()));
  }
}

// A damaged password setting lets nobody in, and says so.
TEST_F(GreetingTest, ADamagedPasswordSettingIsReported) {
  // Replaces the fixture's hash. Storing it succeeds, so the damage shows only when a password is
  // checked against it, and even TestPassword then fails.
  ASSERT_TRUE(StoreTeacherPasswordHash("$argon2id$v=19$m=65536,t=4000000000,p=1$c2FsdA$aGFzaA"));
  ChooseTeacher([](Passwd& password) {
    QTest::keyClicks(password.PasswordText, TestPassword);
    QTest::keyClick(password.PasswordText, Qt::Key_Return);
  });
  EXPECT_EQ(state.UserMode, StudentMode);
  EXPECT_TRUE(greeting.StudentRad->isChecked());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "Password");
  EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::Exclamation);
  EXPECT_EQ(dialogs.shown[0].Text, DamagedPasswordMessage(TeacherPasswordInForce()));
}

TEST_F(GreetingTest, AStudentWhoClosesThePasswordWindowStaysAStudent) {
  Click(greeting.StudentRad);
  // The right password is typed but never confirmed, so it has no effect and the earlier choice of
  // student stands.
  ChooseTeacher([](Passwd& password) { QTest::keyClicks(password.PasswordText, TestPassword); });
  EXPECT_EQ(state.UserMode, StudentMode);
  EXPECT_TRUE(greeting.StudentRad->isChecked());
}

TEST_F(GreetingTest, AFailedTeacherGoesOnAsAStudent) {
  TypeName("Ann");
  ChooseTeacher([](Passwd& password) {
    QTest::keyClicks(password.PasswordText, "wrong");
    QTest::keyClick(password.PasswordText, Qt::Key_Return);
  });
  // StudentRad is never clicked here: the failed password has already chosen it, otherwise the
  // next click would be refused.
  Click(greeting.InClassRad);
  Click(greeting.NextCmd);
  Click(greeting.NextCmd);
  EXPECT_EQ(signedIn.count(), 1);
  EXPECT_EQ(state.UserMode, StudentMode);
}

TEST_F(GreetingTest, ANewUserGetsAFreshRecordNotYetWritten) {
  FillIn("Ann");
  Click(greeting.NextCmd);
  Click(greeting.NextCmd);
  const std::string today = QDate::currentDate().toString("MM-dd-yyyy").toStdString();
  EXPECT_EQ(state.TodayDate, today);
  // 2 marks a record that was newly made, 1 one that was found in the file, and 0 that none has
  // been looked up.
  EXPECT_EQ(state.RecordStatus, 2);
  EXPECT_EQ(state.RecordCount, 1);
  EXPECT_EQ(state.UserRec.UserName.Trimmed(), "Ann");
  EXPECT_EQ(state.UserRec.StartDate.Trimmed(), today);
  EXPECT_EQ(state.UserRec.PercentSkill, Start);
  EXPECT_EQ(state.UserRec.MeanSkill, Nil);
  // QFileInfo gives size 0 for a missing file as well as for an empty one, so this shows only that
  // no record was written.
  EXPECT_EQ(QFileInfo(UserRecordFile).size(), 0);
}

TEST_F(GreetingTest, AReturningUserGetsTheStoredRecord) {
  // Bob is saved first, so Ann's record is the second of two and must come back as RecordNo 2,
  // counted from 1.
  for (const char* name : {"Bob", "Ann"}) {
    TutorState earlier;
    earlier.UserName = name;
    earlier.TodayDate = "03-15-2024";
    // The name and date are set first because the new record takes its UserName and StartDate from
    // them.
    InitUserRecord(earlier);
    earlier.UserRec.PercentSkill = Applied;
    SaveUserRecord(earlier, dialogs);
  }
  // The trailing blank must be trimmed, or the stored "Ann" would not be found.
  FillIn("Ann ");
  Click(greeting.NextCmd);
  EXPECT_EQ(greeting.InfoText->toPlainText(),
            "Ann, welcome back to the Lumetra.  Your record was started on 03-15-2024.  In the next "
            "20 minutes, you are going to learn how to solve educational problems by using Normal "
            "Distribution. Click on 'Next' again.");
  EXPECT_EQ(state.RecordStatus, 0) << "the record is loaded at the second Next only";
  Click(greeting.NextCmd);
  EXPECT_EQ(state.RecordStatus, 1);
  EXPECT_EQ(state.RecordNo, 2);
  EXPECT_EQ(state.RecordCount, 2);
  EXPECT_EQ(state.UserRec.StartDate.Trimmed(), "03-15-2024");
  // A fresh record would have Start here, so Applied proves that the stored one was read.
  EXPECT_EQ(state.UserRec.PercentSkill, Applied);
  EXPECT_TRUE(dialogs.shown.empty());
}

// A click into the name box keeps its starting blank before the typed name. The name is trimmed
// before it is cut: the box takes no more than the record's 20 bytes (an accented letter takes
// two, a letter with a combining accent three, and none is cut in half), says so when it cut the
// name, and the name is found again on the next run.
TEST_F(GreetingTest, TheNameBoxTakesWhatTheRecordKeepsAndSaysWhenItCuts) {
  // The first name is exactly 20 bytes and stays whole. The Greek one stops at 19, since its next
  // letter would make 21. In the last, "e" fits as byte 19 but its accent would make 21, so the
  // whole letter goes. The quoted name's 20th byte is a blank, which trimming drops.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Maximilian Rosenberg", "Maximilian Rosenberg"},
      {"Maximiliane Rosenberger", "Maximiliane Rosenber"},
      {"Zoë \"Zed\" Müller, Jr", "Zoë \"Zed\" Müller,"},
      {"Ζωή Παπαδοπούλου", "Ζωή Παπαδο"},
      {"Zoe Hasenclever-Rae\u0301", "Zoe Hasenclever-Ra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The first run makes the record and the second must find it under the cut name, each with a
    // state of its own.
    for (const int run : {1, 2}) {
      TutorState own;
      Greeting window(own, dialogs);
      window.show();
      QLineEdit* box = window.UserNameText;
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
      TypeLetters(box, QString::fromUtf8(c.typed));
      const QString kept = QString::fromUtf8(c.kept);
      ASSERT_EQ(box->text().trimmed(), kept);
      const bool cut = kept != QString::fromUtf8(c.typed);
      EXPECT_EQ(window.NameCutLbl->isVisible(), cut);
      if (cut) EXPECT_TRUE(window.NameCutLbl->text().contains("\"" + kept + "\"")) << window.NameCutLbl->text().toStdString();
      Click(window.StudentRad);
      Click(window.InClassRad);
      Click(window.NextCmd);
      EXPECT_TRUE(window.InfoText->toPlainText().startsWith(kept + ", welcome"));
      Click(window.NextCmd);
      EXPECT_EQ(own.RecordStatus, run == 1 ? 2 : 1) << run;
      EXPECT_EQ(own.UserRec.UserName.Trimmed(), c.kept);
      // Signing in does not write a new record, so it is saved here for the second run to find.
      SaveUserRecord(own, dialogs);
    }
  }
  // Ten saves leave five records: the second run of each name writes over its own record and does
  // not add one.
  EXPECT_EQ(QFileInfo(UserRecordFile).size(), std::size(cases) * UserRecordSize);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GreetingTest, CancelEscapeAndTheCloseBoxAllCancel) {
  QSignalSpy cancelled(&greeting, &Greeting::cancelled);
  Click(greeting.CancelCmd);
  EXPECT_EQ(cancelled.count(), 1);
  EXPECT_FALSE(greeting.isVisible());
  // Escape and the close box each get a new window, because the first is already closed; each must
  // emit cancelled exactly once.
  for (const bool escape : {true, false}) {
    Greeting window(state, dialogs);
    QSignalSpy spy(&window, &Greeting::cancelled);
    window.show();
    if (escape) {
      QTest::keyClick(&window, Qt::Key_Escape);
    } else {
      window.close();
    }
    EXPECT_EQ(spy.count(), 1);
  }
  EXPECT_EQ(signedIn.count(), 0);
  // Cancelling must not even create an empty record file.
  EXPECT_FALSE(QFileInfo::exists(UserRecordFile));
}

}  // namespace
}  // namespace lumetra
