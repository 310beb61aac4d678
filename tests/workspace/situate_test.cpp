/*
 * Tests the situation window, which presents the current problem's text, question and data, inside
 * a real frame and window hub. The fixture loads the window as a new student would get it, which
 * also fills the problem bank and the normal table in the shared state. Most tests then pass a
 * problem number to ShowProblem and read the labels, going through several problems on one window
 * so that leftovers of the one before would be noticed. The last test follows the menus to other
 * windows.
 */
#include "workspace/situate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/drop_events.h"
#include "tests/support/fake_ports.h"
#include "tutor/guidance.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/mnemonics.h"
#include "widgets/controls/twips.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::FakeFeedbackView;
using testing::RecordingDialogs;

// A new student's run with the situation window loaded in the frame.
class SituateTest : public ::testing::Test {
 protected:
  // The mode and the skill are set before ShowSituate, because loading the window already picks
  // the first problem from them.
  SituateTest() {
    state.UserMode = StudentMode;
    state.UserRec.PercentSkill = Start;
    windows.ShowSituate();
    situate = frame.findChild<Situate*>("Situate");
  }

  // Reads a column of the score table from row 1 on, because label 0 holds the heading.
  QStringList Column(const std::array<QLabel*, Situate::PairRows + 1>& labels) const {
    QStringList texts;
    for (int i = 1; i <= Situate::PairRows; ++i) texts << labels[i]->text();
    return texts;
  }

  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  // Declared after the four objects it is built from: members are constructed in this order and
  // destroyed in reverse, so the hub goes before they do.
  WindowHub windows{state, frame, dialogs, response};
  Situate* situate = nullptr;
};

TEST_F(SituateTest, LoadingBuildsTheBankAndShowsTheProblemSmartNextChose) {
  ASSERT_NE(situate, nullptr);
  EXPECT_EQ(state.ProblemCount, 38);
  // The table is indexed by hundredths of a z-score and holds areas in ten-thousandths: entry 100
  // is z = 1.00, with .8413 of the curve below it.
  EXPECT_EQ(state.NormalTable[100], 8413);
  // A new student starts with the percent skill: the first "P1" problem.
  ASSERT_EQ(state.CurProblem, 17);
  EXPECT_GT(state.SolutionCount, 0);
  EXPECT_EQ(situate->ProbTypeLbl->text(), "P1");
  EXPECT_EQ(situate->ItemNoLbl->text(), " 17");
  EXPECT_EQ(situate->QuestionLbl->text(),
            WithLastWordKept("What proportion of the seniors scored above 60?"));
  EXPECT_TRUE(situate->DataFrm->isHidden());
  EXPECT_TRUE(situate->ScoresFrm->isHidden());
  auto* window = qobject_cast<QMdiSubWindow*>(situate->parentWidget());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->pos(), TwipsPoint(50, 50));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(situate->windowTitle(), "Situation");
}

// Shown one after another, so each format also replaces the one before it.
TEST_F(SituateTest, ShowsEachDataFormatInItsOwnColumn) {
  ShowProblem(state, 4, *situate);
  EXPECT_FALSE(situate->ScoresFrm->isHidden());
  EXPECT_TRUE(situate->DataFrm->isHidden());
  EXPECT_EQ(situate->ProbTypeLbl->text(), "M4");
  EXPECT_EQ(situate->ItemNoLbl->text(), " 4");
  EXPECT_EQ(Column(situate->ScoreLbl), (QStringList{"45-49", "50-54", "55-59", "60-64", "65-69",
                                                    "70-74", "75-79", "80-84", "85-89", "90-94"}));
  EXPECT_EQ(Column(situate->FreqLbl),
            (QStringList{"1", "1", "3", "4", "2", "3", "4", "6", "3", "1"}));
  EXPECT_EQ(situate->ScoreLbl[0]->text(), " Scores");
  EXPECT_EQ(situate->FreqLbl[0]->text(), " Freq");

  // Problem 1 states its numbers in the text, so both data frames must be hidden again after the
  // table of problem 4.
  ShowProblem(state, 1, *situate);
  EXPECT_TRUE(situate->ScoresFrm->isHidden());
  EXPECT_TRUE(situate->DataFrm->isHidden());
  EXPECT_EQ(situate->SituationLbl->text(),
            "There are 12 students in a mathematics class. Their mid-term exam is scored from 0 to "
            "100, and the total of their scores is 960.");
  EXPECT_EQ(situate->QuestionLbl->text(), WithLastWordKept("What is the mean of the exam?"));

  ShowProblem(state, 2, *situate);
  EXPECT_TRUE(situate->ScoresFrm->isHidden());
  EXPECT_FALSE(situate->DataFrm->isHidden());
  EXPECT_EQ(situate->DataText->toPlainText(), "217 216 215 214 219 210 227 259 263 200 ");
  frame.show();
  testing::DropThroughWindow(situate->DataText, "mean");  // a topic dragged here does nothing
  EXPECT_EQ(situate->DataText->toPlainText(), "217 216 215 214 219 210 227 259 263 200 ");
  // The student may select and copy the scores, but typing, cutting and deleting change nothing.
  QApplication::clipboard()->clear();
  // The clipboard was emptied just before, so the scores found there below can only come from this
  // copy. The selection stays in place for the cut and delete that follow, which would empty the
  // box if it accepted edits.
  situate->DataText->setFocus();
  situate->DataText->selectAll();
  QTest::keyClick(situate->DataText, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "217 216 215 214 219 210 227 259 263 200 ");
  QTest::keyClick(situate->DataText, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(situate->DataText, Qt::Key_Delete);
  QTest::keyClicks(situate->DataText, "99");
  EXPECT_EQ(situate->DataText->toPlainText(), "217 216 215 214 219 210 227 259 263 200 ");
  EXPECT_TRUE(situate->DataText->isReadOnly());

  ShowProblem(state, 3, *situate);
  EXPECT_FALSE(situate->ScoresFrm->isHidden());
  EXPECT_TRUE(situate->DataFrm->isHidden());
  EXPECT_EQ(situate->FreqLbl[3]->text(), "13");
}

// The situation label never cuts a text off and never runs into the question.
TEST_F(SituateTest, EverySituationOfTheBankIsShownWhole) {
  // Problem numbers start at 1, so the loop includes ProblemCount itself.
  for (int k = 1; k <= state.ProblemCount; ++k) {
    ShowProblem(state, k, *situate);
    const QLabel* label = situate->SituationLbl;
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << k;
    EXPECT_LE(label->geometry().bottom(), situate->QuestionLbl->y()) << k;
    // The text may be set smaller to fit its place, but not below 7.5 points.
    EXPECT_GE(label->font().pointSizeF(), 7.5) << k;
  }
}

// The spreadsheet takes the dragged caption; every pair label is a drag source.
TEST_F(SituateTest, PairLabelsCanBeDragged) {
  ShowProblem(state, 3, *situate);
  for (int i = 1; i <= Situate::PairRows; ++i) {
    EXPECT_NE(qobject_cast<DragLabel*>(situate->ScoreLbl[i]), nullptr) << i;
    EXPECT_NE(qobject_cast<DragLabel*>(situate->FreqLbl[i]), nullptr) << i;
  }
  // The heading in row 0 is a plain label, not a drag source.
  EXPECT_EQ(qobject_cast<DragLabel*>(situate->ScoreLbl[0]), nullptr);
  EXPECT_EQ(situate->FreqLbl[3]->objectName(), "FreqLbl_3");
}

// Problems made with the editor may hold fewer or more than ten pairs.
TEST_F(SituateTest, RowsBeyondTheDataStayEmptyAndExtraPairsAreLeftOut) {
  // Fills all ten rows first, so that rows the shorter data does not reach would still show old
  // values unless they are cleared.
  ShowProblem(state, 4, *situate);
  // Number 39 is one past the 38 problems of the bank, so none of those is overwritten.
  ProblemRec& edited = state.ProblemBank[39];
  edited.ProbType = "M3";
  // Scores and frequencies alternate in one string: this one gives the pairs 10 and 1, 20 and 2,
  // 30 and 3.
  edited.Data = "10 1 20 2 30 3";
  ShowProblem(state, 39, *situate);
  EXPECT_EQ(Column(situate->ScoreLbl), (QStringList{"10", "20", "30", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Column(situate->FreqLbl), (QStringList{"1", "2", "3", "", "", "", "", "", "", ""}));

  // Twelve pairs and a lone 13 at the end: the table stops after its tenth pair, 10 and 10.
  edited.Data = "1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11 12 12 13";
  ShowProblem(state, 39, *situate);
  EXPECT_EQ(situate->ScoreLbl[10]->text(), "10");
  EXPECT_EQ(situate->FreqLbl[10]->text(), "10");
}

TEST_F(SituateTest, MenusOpenTheProgramsWindows) {
  QStringList menus;
  // Flattens each menu into one line, with a dash for a separator, so that titles, items and their
  // order are compared at once.
  for (QMenu* menu : situate->Menus()) {
    QStringList items;
    for (QAction* action : menu->actions()) items << (action->isSeparator() ? "-" : WithoutMnemonic(action->text()));
    menus << WithoutMnemonic(menu->title()) + ": " + items.join(" | ");
  }
  EXPECT_EQ(menus, (QStringList{"Program: Template | Text Size | Language | - | Exit",
                                "Help: How to Use Generic Template | How to Use Working Spreadsheet | "
                                "How to Use On-line Z-Table | On-line Label Library | - | About"}));

  QString opened;
  // Queued before the trigger below, which does not return while the modal dialog is open. The
  // dialog's own event loop runs this, notes the name and closes it. If no dialog comes up, the
  // name stays empty and the check fails.
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = modal->objectName();
      modal->close();
    }
  });
  situate->ItemLabelLib->trigger();
  EXPECT_EQ(opened, "HelpTerm");

  // The template opens as a child of the frame and not as a modal dialog, so it can be looked up
  // right after the trigger.
  situate->ItemTemplate->trigger();
  EXPECT_NE(frame.findChild<QWidget*>("Generic"), nullptr);
}

}  // namespace
}  // namespace lumetra
