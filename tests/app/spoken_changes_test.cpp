// A student who cannot see the screen hears what changes where the focus is not: a lesson's new
// page, a tutor's next step, a picture's new content, the calculator's result and a new problem
// are announced as the window shows them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/tutor_state.h"
#include "tests/support/modal_student.h"
#include "tests/support/program_run.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/controls/announcement.h"

namespace lumetra {
namespace {

class SpokenChangesTest : public ::testing::Test, protected testing::ProgramRun {
 protected:
  SpokenChangesTest() {
    state.UserMode = StudentMode;
    Start();
    frame.show();
    windows->OpenProblemWindows();
  }
};

// A window a tutor action opens: the button pressed, and the start of what is then announced.
struct TutorCase {
  int Code;
  const char* Window;
  const char* Button;
  const char* Heard;
  const char* Close;
};

TEST_F(SpokenChangesTest, EachStepOfALessonOrTutorIsAnnounced) {
  const TutorCase cases[] = {
      {1, "Instruct", "NextCmd", "Page 2 of 4: The graph holds the scores of 10 students.", "ExerciseCmd"},
      {1, "Instruct", "BackCmd", "Page 4 of 4: So the mean is 600 / 10 = 60.", "ExerciseCmd"},
      {6, "Instruct", "AnimateCmd", "green: the area below z = 1, .8413", "ExerciseCmd"},
      {17, "CZ_Value", "NextCmd", "The middle line is the mean, 100 on the IQ scale", "CancelCmd"},
  };
  for (const TutorCase& c : cases) {
    QString heard;
    testing::Student student({{c.Window, c.Button},
                              {c.Window, c.Close, [&](QWidget& window) { heard = LastAnnouncement(&window); }}});
    windows->RunTutorAction(c.Code);
    EXPECT_TRUE(heard.startsWith(c.Heard)) << c.Window << " " << c.Button << ": " << heard.toStdString();
  }
}

// An answer box of a tutor fills from the keyboard as on a click, and what it shows is announced.
TEST_F(SpokenChangesTest, AnAnswerBoxFillsOnSpaceAndIsAnnounced) {
  QString filled;
  QString heard;
  testing::Student student({{"CD_Score", "CancelCmd", [&](QWidget& window) {
                               auto* box = window.findChild<QLineEdit*>("SSText");
                               ASSERT_NE(box, nullptr);
                               QTest::keyClick(box, Qt::Key_Space);
                               filled = box->text();
                               heard = LastAnnouncement(&window);
                             }}});
  windows->RunTutorAction(15);
  EXPECT_EQ(filled, "66");
  EXPECT_TRUE(heard.contains("Sum of Square: 66")) << heard.toStdString();
}

// The calculator reads out what an operator shows; the digits are heard as they are typed.
TEST_F(SpokenChangesTest, TheCalculatorsResultIsAnnounced) {
  windows->ShowCalculator();
  QWidget* calculator = frame.findChild<QWidget*>("Calculator");
  ASSERT_NE(calculator, nullptr);
  QTest::keyClicks(calculator, "12");
  EXPECT_EQ(LastAnnouncement(calculator), "");
  QTest::keyClicks(calculator, "*3=");
  EXPECT_EQ(LastAnnouncement(calculator), "36");
  EXPECT_EQ(AccessibleNameOf(calculator->findChild<QLabel*>("Readout")), "Display: 36");
}

// A new problem, a variant's new numbers included, is read out whole.
TEST_F(SpokenChangesTest, ANewProblemIsAnnounced) {
  auto* variant = frame.findChild<QAction*>("ItemVariant");
  ASSERT_NE(variant, nullptr);
  variant->trigger();
  const QString heard = LastAnnouncement(&frame).replace(QChar::Nbsp, u' ');
  EXPECT_TRUE(heard.startsWith("Variant of problem 1: There are 10 students")) << heard.toStdString();
  EXPECT_TRUE(heard.endsWith("What is the mean of the exam?")) << heard.toStdString();
}

}  // namespace
}  // namespace lumetra
