/*
 * Drives the exercise window through its buttons and checks which controls it shows for an
 * exercise number, how it judges the typed values and that it closes. Show passes the number
 * through the shared state, a click on DoneCmd leaves one message for each visible attribute in
 * the recording dialogs, and Verdicts collects them.
 */
#include "lessons/concept/exercise.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

class ExerciseTest : public ::testing::Test {
 protected:
  // The constructor gets just the hub, so the number must be in state before the window is built.
  // The window must also be shown, or Attributes would find no visible label.
  std::unique_ptr<Exercise> Show(int exerciseNo) {
    state.ExerciseNo = exerciseNo;
    auto window = std::make_unique<Exercise>(windows);
    window->show();
    return window;
  }
  static QStringList Attributes(const Exercise& window) {
    QStringList names;
    for (int i = 0; i < Exercise::MaxAttributes; ++i) {
      if (window.AttrLbl[i]->isVisible()) names << window.AttrLbl[i]->text();
    }
    return names;
  }
  // Empties the recorder as it reads, so each call returns the messages since the last one and a
  // loop over several windows never mixes their verdicts.
  std::vector<std::string> Verdicts() {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shown) {
      EXPECT_EQ(shown.Title, "Response");
      EXPECT_EQ(shown.Icon, DialogIcon::Information);
      texts.push_back(shown.Text);
    }
    dialogs.shown.clear();
    return texts;
  }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  // Built from the four members above, so it has to stay declared after them.
  WindowHub windows{state, frame, dialogs, response};
};

TEST_F(ExerciseTest, TableExercisesShowTheGridAndOthersTheScratchBox) {
  auto first = Show(1);
  EXPECT_EQ(first->windowTitle(), "Probing Exercises");
  EXPECT_EQ(Attributes(*first), QStringList({"Tota_Score", "Number", "Mean"}));
  EXPECT_TRUE(first->ScoresGrid->isVisible());
  EXPECT_FALSE(first->WriteText->isVisible());
  // Row 0 holds the headings, so student 10 stands in row 10.
  EXPECT_EQ(first->ScoresGrid->item(0, 0)->text(), "Student");
  EXPECT_EQ(first->ScoresGrid->item(0, 1)->text(), "Score");
  EXPECT_EQ(first->ScoresGrid->item(10, 0)->text(), "10");
  EXPECT_EQ(first->ScoresGrid->item(10, 1)->text(), "7");

  auto third = Show(3);
  EXPECT_TRUE(third->SituationLbl->text().endsWith("What is the z-score if X = 34.4?"));
  EXPECT_EQ(Attributes(*third), QStringList({"Mean", "Standard_Deviation", "Score", "Z_Score"}));
  EXPECT_FALSE(third->ScoresGrid->isVisible());
  EXPECT_TRUE(third->WriteText->isVisible());
  EXPECT_EQ(third->WriteText->toPlainText(), "     Scratch Paper");

  // Numbers outside 1 to 6 show the attributes of exercise 1.
  for (int outside : {0, 7, -3}) EXPECT_EQ(Attributes(*Show(outside)), Attributes(*first));
}

// The student starts at the first answer, and Tab leaves the scratch paper without typing a tab
// into it.
TEST_F(ExerciseTest, TheFocusStartsAtTheFirstAnswerAndTabLeavesTheScratchPaper) {
  auto third = Show(3);
  QApplication::setActiveWindow(third.get());
  // Keyboard focus belongs to the active window, so the focus checks below mean nothing until this
  // one is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(third.get()));
  EXPECT_EQ(QApplication::focusWidget(), third->ValueText[0]);
  third->WriteText->setFocus(Qt::TabFocusReason);
  QTest::keyClick(third->WriteText, Qt::Key_Tab);
  EXPECT_EQ(third->WriteText->toPlainText(), "     Scratch Paper");
  EXPECT_EQ(QApplication::focusWidget(), third->ValueText[0]);
}

TEST_F(ExerciseTest, CoachThenDoneIsRightForEveryAttribute) {
  for (int no = 1; no <= 6; ++no) {
    SCOPED_TRACE(no);
    auto window = Show(no);
    QTest::mouseClick(window->CoachCmd, Qt::LeftButton);
    QTest::mouseClick(window->DoneCmd, Qt::LeftButton);
    const auto verdicts = Verdicts();
    // Stops on a mismatch, because the loop uses a verdict's position as an index into Attributes.
    ASSERT_EQ(static_cast<int>(verdicts.size()), Attributes(*window).size());
    for (int i = 0; i < static_cast<int>(verdicts.size()); ++i) {
      EXPECT_EQ(verdicts[i], Attributes(*window)[i].toStdString() + " is Right.");
    }
  }
}

// The check compares numbers, without tolerance: an empty box reads as 0.
TEST_F(ExerciseTest, DoneJudgesEachValueByItsNumber) {
  // Attribute counts from 0, so 2 in exercise 1 is Mean. Both "7.80" and "7.8 points" read as 7.8
  // and are right; 7.79 is wrong.
  const struct {
    int No;
    int Attribute;
    const char* Typed;
    const char* Verdict;
  } cases[] = {
      {1, 2, "7.80", "Mean is Right."},
      {1, 2, "7.8 points", "Mean is Right."},
      {1, 2, "7.79", "Mean is Wrong."},
      {4, 3, "", "Percent_Below is Wrong."},
      {6, 0, "-1.34", "Z_Score1 is Right."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    auto window = Show(c.No);
    QTest::mouseClick(window->CoachCmd, Qt::LeftButton);
    // Typed after the coach has filled every box, which would otherwise overwrite it.
    window->ValueText[c.Attribute]->setText(c.Typed);
    QTest::mouseClick(window->DoneCmd, Qt::LeftButton);
    EXPECT_EQ(Verdicts().at(c.Attribute), c.Verdict);
  }
}

TEST_F(ExerciseTest, ExitClosesTheWindow) {
  auto window = Show(2);
  QTest::mouseClick(window->CancelCmd, Qt::LeftButton);
  // The test still owns the window after the click, so it can ask whether it is visible.
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace lumetra
