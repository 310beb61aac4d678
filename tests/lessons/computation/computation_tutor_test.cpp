/*
 * Opens the computation tutors over fresh state, clicks their controls and compares the resulting
 * labels, boxes and grid cells with worked numbers. A tutor keeps its position in AnimStep, its
 * explanations in PageText and its column strings in GridRows, all in the TutorState that the
 * tests read back. Explanations are therefore checked by page index, not by wording, while guides
 * and answers are compared literally. WalkSteps carries one window through a list of cases in
 * press order, and ClickAnswers clicks boxes without leaving step 0. The later tests recompute the
 * totals from GridRows and probe FillGridColumn directly.
 */
#include "lessons/computation/computation_tutor.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "lessons/computation/cd_range.h"
#include "lessons/computation/cd_score.h"
#include "lessons/computation/cm_freq.h"
#include "lessons/computation/cm_range.h"
#include "lessons/computation/cm_score.h"
#include "lessons/computation/cp_atoz.h"
#include "lessons/computation/cp_compare.h"
#include "lessons/computation/cp_ztoa.h"
#include "lessons/computation/cs_ztos.h"
#include "lessons/computation/cz_value.h"
#include "tests/support/fake_ports.h"
#include "tests/support/named_controls.h"
#include "tests/support/read_number.h"
#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// What the student sees after pressing Next so many times in all: the explanation (PageText
// index), the guide line, controls shown and hidden, and texts of labels, boxes and grid cells
// ("r,c" names a cell of ScoresGrid).
struct StepCase {
  // Counted from the opening of the window, not from the previous case. The numbers must not fall
  // within a list, because WalkSteps can only press forward.
  int Presses;
  // Several steps may keep the same page, so this index is independent of Presses: CM_Score still
  // shows page 2 after 3 presses.
  int Text;
  QString Guide;
  // Only the controls named here are checked. A control left out of both lists may be in either
  // state, so a case names just what its step changes or must keep.
  QStringList Shown = {};
  QStringList Hidden = {};
  std::vector<std::pair<QString, QString>> Texts = {};
};

// The members are initialised in the order they are declared, and windows takes the other four in
// its initialiser, so it has to stay last. It is then also the first to be destroyed, while the
// objects it was given still exist.
class TutorHarness {
 public:
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
};

// Finds a control by its object name at any depth. A missing name is reported with EXPECT and not
// ASSERT, since a fatal assertion can only stand in a function that returns void.
QWidget* Control(const QWidget& window, const QString& name) {
  auto* control = window.findChild<QWidget*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// Reads either a grid cell or a named control, told apart by the comma: "9,1" is row 9, column 1.
// A cell without an item reads as an empty text, so an expected "" matches both a cell not yet
// filled and one holding nothing.
QString TextOf(const ComputationTutor& window, const QString& name) {
  if (name.contains(',')) {
    const QStringList at = name.split(',');
    const QTableWidgetItem* item = window.ScoresGrid->item(at[0].toInt(), at[1].toInt());
    return item != nullptr ? item->text() : QString();
  }
  QWidget* control = Control(window, name);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
  // Neither a label nor a line edit, or no such control, as qobject_cast gives null for null. The
  // mark makes the comparison fail unless a case expects exactly "?".
  return "?";
}

// Compares one case with the screen. The trace adds the number of presses to each failure, which
// is needed because the same lines run for every case. isHidden looks at whether the control
// itself was hidden, so the check works although WalkSteps does not show the window.
void ExpectScreen(const ComputationTutor& window, const TutorState& state, const StepCase& c) {
  SCOPED_TRACE("after " + std::to_string(c.Presses) + " presses");
  EXPECT_EQ(window.ExplainLbl->text().toStdString(), state.PageText[c.Text]);
  EXPECT_EQ(window.GuideLbl->text(), c.Guide);
  for (const QString& name : c.Shown) EXPECT_FALSE(Control(window, name)->isHidden()) << name.toStdString();
  for (const QString& name : c.Hidden) EXPECT_TRUE(Control(window, name)->isHidden()) << name.toStdString();
  for (const auto& [name, text] : c.Texts) EXPECT_EQ(TextOf(window, name), text) << name.toStdString();
}

// Opens the tutor and walks through the cases in order, pressing Next between them.
template <typename Tutor>
void WalkSteps(const std::vector<StepCase>& cases) {
  // The harness is declared before the window, so the window is destroyed first.
  TutorHarness harness;
  harness.state.AnimStep = 7;  // whatever an earlier lesson left
  Tutor window(harness.windows);
  // The tutor has to reset the step itself. If the 7 survived its construction, the first press
  // would not lead to step 1 and every later case would be displaced.
  EXPECT_EQ(harness.state.AnimStep, 0);
  int presses = 0;
  for (const StepCase& c : cases) {
    // presses lives outside the loop over the cases, so only the difference is clicked: going from
    // a case with 1 to one with 3 would press twice.
    for (; presses < c.Presses; ++presses) QTest::mouseClick(window.NextCmd, Qt::LeftButton);
    ExpectScreen(window, harness.state, c);
  }
  // Looked at once for the whole walk, so a message box at any of the steps fails here.
  EXPECT_TRUE(harness.dialogs.shown.empty());
}

// Every tutor shares the frame: caption, title, explanation, guide, Next and Cancel.
template <typename Tutor>
void ExpectTheFrame(const char* name, QSize twips = {8445, 5640}) {
  // The size is given in twips and passed through TwipsSize, as the window size is in pixels.
  // CM_Freq passes its own size; the other tutors use the default.
  TutorHarness harness;
  Tutor window(harness.windows);
  SCOPED_TRACE(name);
  EXPECT_EQ(window.objectName(), name);
  EXPECT_EQ(window.windowTitle(), "Computation:  ");
  EXPECT_EQ(window.size(), TwipsSize(twips.width(), twips.height()));
  EXPECT_EQ(window.Label1->text(), "Computation  Explanation");
  EXPECT_EQ(window.NextCmd->geometry(), TwipsRect(240, 4800, 855, 495));
  EXPECT_EQ(window.ExplainLbl->text().toStdString(), harness.state.PageText[0]);
  // Only that there is a guide, since its wording differs between tutors: CD_Score starts it with
  // two blanks, the CM tutors do not.
  EXPECT_FALSE(window.GuideLbl->text().isEmpty());
  EXPECT_EQ(testing::UnnamedControls(window), QStringList{});
  // Cancel unloads the window.
  window.show();
  // The window was shown first because a dialog that was not yet shown counts as hidden, and the
  // next check would then pass without Cancel doing anything.
  QTest::mouseClick(window.CancelCmd, Qt::LeftButton);
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST(ComputationTutor, EveryTutorSharesTheFrame) {
  ExpectTheFrame<CM_Score>("CM_Score");
  ExpectTheFrame<CM_Freq>("CM_Freq", {8625, 5655});
  ExpectTheFrame<CM_Range>("CM_Range");
  ExpectTheFrame<CD_Score>("CD_Score");
  ExpectTheFrame<CD_Range>("CD_Range");
  ExpectTheFrame<CZ_Value>("CZ_Value");
  ExpectTheFrame<CS_ZtoS>("CS_ZtoS");
  ExpectTheFrame<CP_ZtoA>("CP_ZtoA");
  ExpectTheFrame<CP_AtoZ>("CP_AtoZ");
  ExpectTheFrame<CP_Compare>("CP_Compare");
}

// The two leading blanks belong to the text of CD_Score and are compared. Its step 3 shows the
// same sentence without the full stop, so that case spells it out.
const QString kNext = "  Click the Next button.";

// Row 0 holds the headings, rows 1 to 8 the scores and row 9 the totals. With the mean 128/8 = 16,
// the last score 20 gives X-M = 4 and the square 16, and the -6 of row 1 gives 36. The squares add
// up to 66, so the variance is 66/8 = 8.25 and its root 2.87.
TEST(CD_Score, StepsFillTheGridThenTheLastPressChangesNothingAndTheNextRepeatsStepOne) {
  WalkSteps<CD_Score>({
      {0, 0, kNext, {"FormulaPic"}, {"FormulaLbl"},
       {{"0,0", "Name"}, {"8,0", "8"}, {"0,1", "Scores"}, {"8,1", "20"}, {"0,2", ""}, {"9,0", ""}}},
      {1, 1, kNext, {"FormulaLbl"}, {}, {{"FormulaLbl", "Mean = 128/8 = 16"}, {"9,0", "8"}, {"9,1", "128"}}},
      {2, 2, kNext, {}, {}, {{"FormulaLbl", "Variance = 66/8 = 8.25"}, {"0,2", "X-M"}, {"1,2", "-6"}, {"8,2", "4"}}},
      {3, 3, "  Click the Next button", {}, {},
       {{"0,3", "Square"}, {"1,3", "36"}, {"8,3", "16"}, {"9,3", "66"}}},
      {4, 4, "  Now Click all those empty text boxes.", {}, {}, {{"FormulaLbl", "SD = sqr(8.25) = 2.87"}}},
      // Step 0 does nothing; the next press repeats step 1 over the filled grid.
      {5, 4, "  Now Click all those empty text boxes.", {}, {}, {{"FormulaLbl", "SD = sqr(8.25) = 2.87"}}},
      {6, 1, kNext, {}, {}, {{"FormulaLbl", "Mean = 128/8 = 16"}, {"9,3", "66"}}},
  });
}

// A round has four steps here, 0 to 3. Press 3 changes only the guide, press 4 arrives at step 0
// and leaves the screen as it was, and press 5 shows page 1 again.
TEST(CM_Score, StepsOnlyExplain) {
  WalkSteps<CM_Score>({
      {0, 0, "Click the Next button.", {"FormulaPic", "NoLbl", "ScoresLbl"}, {}, {{"NoHeadLbl", "No."}}},
      {1, 1, "Click the Next button."},
      {2, 2, "Now Click all those empty text boxes."},
      {3, 2, "Click any button to go on."},
      {4, 2, "Click any button to go on."},
      {5, 1, "Click the Next button."},
  });
}

// Step 1 writes the total of the frequencies, 25, while the total of the products stays blank
// until step 2 adds the X*F column. Row 3 of that column is 37 * 3 = 111.
TEST(CM_Freq, StepsShowTheTotalsOfTheData) {
  WalkSteps<CM_Freq>({
      {0, 0, "Click the Next button.", {}, {"FormulaLbl"}, {{"1,0", "29"}, {"10,0", "50"}, {"10,1", "1"}, {"0,2", ""}}},
      {1, 1, "Click the Next button.", {"FormulaLbl"}, {},
       {{"FormulaLbl", "Mean = 1021/25 = 40.84"}, {"11,1", "25"}, {"11,2", ""}}},
      {2, 2, "Now Click all those empty text boxes.", {}, {}, {{"0,2", "X*F"}, {"3,2", "111"}, {"11,2", "1021"}}},
      {3, 3, "Press any button to go on."},
  });
}

// From step 1 on the page stays the same and the news goes to ExplainMoreLbl. Row 8 has the
// midpoint 82, and 82 * 6 gives its product 492. The round is three steps long: press 3 lands on
// step 0 with nothing changed, press 4 is step 1 with its guide again.
TEST(CM_Range, StepsAddTheMidpointsAndTheirProducts) {
  const QString sums =
      "E(Mid*F) = 47 + 52 + 57(3) + 62(4) + ... + 92 = 2021          N = 1 + 1 + 3 + ... + 1          "
      "Mean = 2021/28 = 72.18";
  WalkSteps<CM_Range>({
      {0, 0, "Click the Next button.", {}, {}, {{"1,0", "45-49"}, {"10,0", "90-94"}, {"ExplainMoreLbl", ""}}},
      {1, 1, "Now Click all those empty text boxes.", {}, {},
       {{"8,2", "82"}, {"11,1", "28"},
        {"ExplainMoreLbl",
         "A third column is set up. This colum is labled 'Midpoint' to represent the value of the whole group."}}},
      {2, 1, "Press any button to go on.", {}, {}, {{"8,3", "492"}, {"11,3", "2021"}, {"ExplainMoreLbl", sums}}},
      {3, 1, "Press any button to go on."},
      {4, 1, "Now Click all those empty text boxes."},
  });
}

// The page index stays 0 throughout, so the steps are told apart by the controls shown and by the
// grid. FormulaPic appears in step 2 alone, whereas the result labels stay once they are there.
// The label writes the sum as 42,275 and the grid cell as 42275.
TEST(CD_Range, TheFormulaTakesThePlaceOfTheProblemAtStepTwoOnly) {
  const QStringList results{"Nlbl", "SumMultiLbl", "SumSqrLbl", "DemoPic"};
  WalkSteps<CD_Range>({
      {0, 0, "Click the Next button.", {"SituationLbl"}, results + QStringList{"FormulaPic"}},
      {1, 0, "Click the Next button.", {}, results, {{"5,2", "80"}, {"11,1", "25"}, {"11,2", "1021"}}},
      {2, 0, "Click the Next button.", results + QStringList{"FormulaPic"}, {"SituationLbl"},
       {{"Nlbl", "N = 25"}, {"SumMultiLbl", "Sum of  X * F = 1021"}, {"SumSqrLbl", "Sum of X^2 * F = 42,275"},
        {"0,3", "X^2"}, {"10,3", "2500"}}},
      {3, 0, "Now Click any button to go on.", results + QStringList{"SituationLbl"}, {"FormulaPic"},
       {{"0,4", "X^2*F"}, {"11,4", "42275"}}},
  });
  // A harness of its own, because WalkSteps keeps its window to itself. The place of Cancel is
  // checked here since ExpectTheFrame looks only at that of Next.
  TutorHarness harness;
  CD_Range window(harness.windows);
  EXPECT_EQ(window.CancelCmd->geometry(), TwipsRect(1920, 4800, 855, 495));
  EXPECT_FALSE(window.BackCmd->isEnabled());
}

TEST(CZ_Value, TheCurveReplacesTheProblemThenTheZScoreIsShown) {
  WalkSteps<CZ_Value>({
      {0, 0, "Click the Next button.", {"SituationLbl", "FormulaPic"}, {"PicLbl", "ExplainPic", "DemoPic"},
       {{"ZScoreText", ""}, {"DataLbl_1", "Mean :  100"}}},
      {1, 1, "Click the Next button.", {"PicLbl", "ExplainPic"}, {"SituationLbl", "DemoPic"},
       {{"PicLbl", "The graph  for this problem is illustrated as follows:"}}},
      {2, 2, "Click any button to go on.", {"DemoPic"}, {}, {{"ZScoreText", "2"}}},
  });
}

// The worked example runs Z = (6.1 - 8) / 1.9 = -1 and then 100 + 15 * -1 = 85. The box for the
// answer holds a question mark from step 1 until step 4 replaces it.
TEST(CS_ZtoS, StepsArrangeTheDataThenConvertThroughTheZScore) {
  WalkSteps<CS_ZtoS>({
      {0, 0, "Click the Next button.", {}, {"DemoPic1", "DemoPic2"}, {{"SScore2Text", ""}}},
      {1, 1, "Click the Next button.", {}, {}, {{"SScore2Text", "   ?"}, {"Mean1Text", ""}}},
      {2, 2, "Click the Next button.", {}, {},
       {{"Mean1Text", " 8"}, {"SD1Text", "1.9"}, {"SScore1Text", "6.1"}, {"Mean2Text", "100"}, {"SD2Text", "15"}}},
      {3, 3, "Click the Next button.", {"DemoPic1"}, {"DemoPic2"},
       {{"FormulaLbl", "    Z = (Score - Mean) / SD"}, {"ZScoreText", "-1"}}},
      {4, 4, "Click any button to go on.", {"DemoPic2"}, {"DemoPic1"},
       {{"FormulaLbl", "Score = Mean + SD * Z-score"}, {"SScore2Text", "85"}}},
  });
  TutorHarness harness;
  CS_ZtoS window(harness.windows);
  QTest::mouseClick(window.NextCmd, Qt::LeftButton);
  EXPECT_EQ(window.SScore2Text->palette().color(QPalette::Base), QColor(0, 255, 255));
}

// A click on an answer box writes its worked value at any step, before the steps explain it;
// some boxes also change the explanation or the guide.
struct AnswerCase {
  // The object name by which ClickAnswers finds the box.
  const char* Box;
  const char* Value;
  int Text;           // PageText shown afterwards
  const char* Guide;  // the guide shown afterwards
};

// All cases click in the same window, so a page or guide changed by one box is still there for the
// next. A box that changes them affects what every later row must expect, which makes the order of
// the rows part of the test.
template <typename Tutor>
void ClickAnswers(const std::vector<AnswerCase>& cases) {
  TutorHarness harness;
  Tutor window(harness.windows);
  window.show();
  for (const AnswerCase& c : cases) {
    // The word template is required because the type of window depends on Tutor; without it the
    // compiler would read the < as a comparison.
    auto* box = window.template findChild<QLineEdit*>(c.Box);
    ASSERT_NE(box, nullptr) << c.Box;
    // The second click has to leave the value as it is, neither appending to it nor clearing it.
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(box, Qt::LeftButton);
      EXPECT_EQ(box->text(), c.Value) << c.Box;
    }
    EXPECT_EQ(window.ExplainLbl->text().toStdString(), harness.state.PageText[c.Text]) << c.Box;
    EXPECT_EQ(window.GuideLbl->text(), c.Guide) << c.Box;
  }
  // Clicking answers must not count as pressing Next.
  EXPECT_EQ(harness.state.AnimStep, 0);
}

// MText stands last in its lists because it changes the guide, and in CM_Freq the page as well.
// The values fit together: 126/8 = 15.75, 1021/25 = 40.84 and 2021/28 = 72.18.
TEST(ComputationTutor, AnswerBoxesShowTheirValuesWhenClickedAtStepZero) {
  ClickAnswers<CM_Score>({{"NoTotalText", "8", 0, "Click the Next button."},
                          {"ScoresTotalText", "126", 0, "Click the Next button."},
                          {"TSText", "126", 0, "Click the Next button."},
                          {"NOSText", "8", 0, "Click the Next button."},
                          {"MText", "15.75", 0, "Click any button to go on."}});
  ClickAnswers<CM_Freq>({{"TSText", "1021", 0, "Click the Next button."},
                         {"NOSText", "25", 0, "Click the Next button."},
                         {"MText", "40.84", 3, "Press any button to go on."}});
  ClickAnswers<CM_Range>({{"TSText", "2021", 0, "Click the Next button."},
                          {"NOSText", "28", 0, "Click the Next button."},
                          {"MText", "72.18", 0, "Press any button to go on."}});
  ClickAnswers<CD_Score>({{"SSText", "66", 0, "  Click the Next button."},
                          {"NOSText", "8", 0, "  Click the Next button."},
                          {"VarText", "8.25", 0, "  Click the Next button."},
                          {"SDText", "2.87", 0, "  Click the Next button."}});
}

// The grid columns of the three frequency examples agree with every total and mean shown.
std::vector<double> Items(const std::string& column) {
  // Expects single blanks between the items. In "X*F 29 66" the first blank is at 3, so reading
  // starts at 4 and takes "29", then "66". The last item needs no blank after it: find gives npos
  // there and min cuts that to the length of the string.
  std::vector<double> items;
  std::size_t start = column.find(' ') + 1;  // past the heading
  while (start < column.size()) {
    const std::size_t blank = std::min(column.find(' ', start), column.size());
    items.push_back(testing::ReadNumber(column.substr(start, blank - start)));
    start = blank + 1;
  }
  return items;
}

double Sum(const std::vector<double>& items) {
  double sum = 0;
  for (double item : items) sum += item;
  return sum;
}

TEST(ComputationTutor, TheFrequencyExamplesAgreeWithTheirTotals) {
  TutorHarness harness;
  // A reference, so that it shows what each window below puts there. The inner blocks end one
  // window before the next fills the same rows. No button is pressed: the rows are complete on
  // construction, even for columns the grid shows only at later steps.
  const auto& rows = harness.state.GridRows;
  {
    CD_Range window(harness.windows);
    const auto ages = Items(rows[1]), freq = Items(rows[2]), products = Items(rows[3]), squares = Items(rows[4]),
               squareProducts = Items(rows[5]);
    ASSERT_EQ(ages.size(), 10u);
    for (std::size_t i = 0; i < ages.size(); ++i) {
      EXPECT_EQ(products[i], ages[i] * freq[i]);
      EXPECT_EQ(squares[i], ages[i] * ages[i]);
      EXPECT_EQ(squareProducts[i], squares[i] * freq[i]);
    }
    const double n = Sum(freq), sum = Sum(products), sumSquares = Sum(squareProducts);
    EXPECT_EQ(n, 25);
    EXPECT_EQ(sum, 1021);
    EXPECT_EQ(sumSquares, 42275);
    // 25 * 42275 - 1021 * 1021 = 1056875 - 1042441 = 14434. Divided by 25 * 25 this is 23.09,
    // whose root 4.806 rounds to 4.81; the tolerance 0.005 is that of two decimals.
    EXPECT_EQ(n * sumSquares - sum * sum, 14434);
    EXPECT_NEAR(std::sqrt((n * sumSquares - sum * sum) / (n * n)), 4.81, 0.005);
    // count finds one row with age 33, and its frequency is 2, so the product is 2.
    EXPECT_EQ(std::count(ages.begin(), ages.end(), 33) * freq[1], 2);  // two people are 33
    EXPECT_EQ(freq[2], 3);                                             // and three are 37
    EXPECT_EQ(ages[2], 37);
  }
  {
    CM_Freq window(harness.windows);
    EXPECT_EQ(rows[3], "X*F 29 66 111 156 80 126 172 90 141 50");
    EXPECT_NEAR(Sum(Items(rows[3])) / Sum(Items(rows[2])), 40.84, 0.005);
  }
  {
    CM_Range window(harness.windows);
    const auto freq = Items(rows[2]), mids = Items(rows[3]), products = Items(rows[4]);
    ASSERT_EQ(mids.size(), 10u);
    for (std::size_t i = 0; i < mids.size(); ++i) {
      EXPECT_EQ(mids[i], 47 + 5 * static_cast<double>(i));
      EXPECT_EQ(products[i], mids[i] * freq[i]);
      // The heading and its blank take 7 characters, each range 5 and a blank. For i = 9 the text
      // at 61 must be "90-94", from 45 + 45 and 49 + 45.
      EXPECT_EQ(rows[1].substr(7 + 6 * i, 5), std::to_string(45 + 5 * i) + "-" + std::to_string(49 + 5 * i));
    }
    EXPECT_EQ(Sum(freq), 28);
    EXPECT_EQ(Sum(products), 2021);
    EXPECT_NEAR(Sum(products) / Sum(freq), 72.18, 0.005);
  }
}

TEST(ComputationTutor, AColumnStringWithoutItsClosingBlankLeavesItsLastItemOut) {
  TutorHarness harness;
  CD_Score window(harness.windows);
  window.FillGridColumn(2, "Col 5 6");
  // The heading goes to row 0 and the 5, which is followed by a blank, to row 1. The 6 ends the
  // string without one, so row 2 stays empty. Every column string therefore needs a blank at its
  // end.
  EXPECT_EQ(TextOf(window, "0,2"), "Col");
  EXPECT_EQ(TextOf(window, "1,2"), "5");
  EXPECT_EQ(TextOf(window, "2,2"), "");
  // More items than rows: the rest is left out.
  window.FillGridColumn(3, "H 1 2 3 4 5 6 7 8 9 10 11 12 ");
  EXPECT_EQ(TextOf(window, "9,3"), "9");
}

}  // namespace
}  // namespace lumetra
