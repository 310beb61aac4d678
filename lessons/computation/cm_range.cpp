/*
 * Builds a tutor that finds the mean of 28 scores grouped in intervals of five. Intervals and
 * frequencies are shown on loading; the first step adds the midpoints and the second their
 * products with the frequencies. A label beside the grid carries further explanation, and three
 * boxes give the results on a click.
 */
#include "lessons/computation/cm_range.h"

#include <QLabel>
#include <QLineEdit>

#include "widgets/controls/accessible_text.h"

namespace lumetra {

namespace {

constexpr int kTotals = 11;  // the grid's totals row, below the ten intervals

// Column 3 is column 2 times column 1: the interval 80-84 has midpoint 82 and frequency 6, giving
// 492. The intervals are written without blanks because a blank ends a grid cell.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CM_Range",
         "Grouped data with an interval size above one (such as 80-84) are represented by the midpoint "
         "of the interval (82) and computed with the frequencies."),
     QT_TRANSLATE_NOOP(
         "lumetra::CM_Range",
         "The first step is to find the midpoints. Which value of the interval is chosen is arbitrary "
         "and does not change the result.")},
    {NextGuide, EmptyBoxesGuide, PressAnyButtonGuide},
    {QT_TRANSLATE_NOOP("lumetra::CM_Range",
                       "Scores 45-49 50-54 55-59 60-64 65-69 70-74 75-79 80-84 85-89 90-94"),
     QT_TRANSLATE_NOOP("lumetra::CM_Range", "Freq 1 1 3 4 2 3 4 6 3 1"),
     QT_TRANSLATE_NOOP("lumetra::CM_Range", "Mid 47 52 57 62 67 72 77 82 87 92"),
     QT_TRANSLATE_NOOP("lumetra::CM_Range", "Mid*F 47 52 171 248 134 216 308 492 261 92")},
};

}  // namespace

CM_Range::CM_Range(ProgramWindows& windows) : ComputationTutor(windows, "CM_Range") {
  SituationLbl = AddSituation(
      tr("The Following scores were obtained on a reading achievement test in an "
         "English class. What is the average score of this class?"));
  AddScoresGrid(4, 12, 120, 840, 720);
  // It starts empty, and each step replaces its whole text.
  ExplainMoreLbl = AddLabel("ExplainMoreLbl", {}, {3120, 840, 2400, 1560});
  ReadAsShown(ExplainMoreLbl, tr("More explanation"));
  TSText = AddBox("TSText", tr("Total Scores:"), 3120, 2520, 1455, 945);
  NOSText = AddBox("NOSText", tr("No. of Students:"), 3120, 2880, 1455, 945);
  MText = AddBox("MText", tr("Mean:"), 3120, 3240, 1455, 945);
  FillOnClick(TSText, "2021");
  FillOnClick(NOSText, "28");
  // The -1 names no explanation, so the current one stays, while guide 2 replaces the guide line.
  // The mean is 2021 / 28 = 72.18 after rounding.
  FillOnClick(MText, "72.18", -1, 2);

  Load(kWords, {
      {.Text = 1, .Guide = 1, .Columns = {2}, .Cells = {{kTotals, 0, TotalsHeading}, {kTotals, 1, "28"}},
       .Writes = {{ExplainMoreLbl, tr("A third column is set up. This colum is labled 'Midpoint' to "
                                      "represent the value of the whole group.")}}},
      {.Guide = 2, .Columns = {3}, .Cells = {{kTotals, 3, "2021"}},
       .Writes = {{ExplainMoreLbl, tr("E(Mid*F) = 47 + 52 + 57(3) + 62(4) + ... + 92 = 2021          "
                                      "N = 1 + 1 + 3 + ... + 1          Mean = 2021/28 = 72.18")}}},
  });
}

}  // namespace lumetra
