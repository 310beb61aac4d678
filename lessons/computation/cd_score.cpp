/*
 * Builds a tutor that finds the SD of eight test scores by way of deviations, squares and
 * variance. The constructor creates the grid, the formula, a one-line calculation and four answer
 * boxes, then passes the words and four steps to Load. Next walks through the steps, while the
 * boxes fill when the student clicks them. The two paths are independent, so a box can be filled
 * before its step has been reached.
 */
#include "lessons/computation/cd_score.h"

#include <QLabel>
#include <QLineEdit>

namespace lumetra {

namespace {

// Row 0 holds the headings and rows 1 to 8 the scores, which leaves row 9 as the last of the
// grid's ten.
constexpr int kTotals = 9;  // the grid's totals row

// Explanation 0 and guide 0 appear on loading, and steps 1 to 4 pick the entries with their own
// number. The first two grid columns also appear on loading; X-M and Square wait for a step.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CD_Score",
         "The standard deviation (SD) of N values with the mean M is given by the equation on the right."),
     QT_TRANSLATE_NOOP(
         "lumetra::CD_Score",
         "Computing the SD takes four steps. First, find the deviation of each score from the mean. "
         "The mean is 16, so the deviations are 10 - 16 = -6, 14 - 16 = -2 and so on. They are kept in "
         "a column."),
     QT_TRANSLATE_NOOP(
         "lumetra::CD_Score",
         "Second, the deviations are squared to remove their signs: (-6)^2 = 36, (-2)^2 = 4, ..., "
         "4^2 = 16. The squares are kept in another column."),
     QT_TRANSLATE_NOOP(
         "lumetra::CD_Score",
         "Third, the sum of the squared deviations divided by the number of students, 66 / 8 = 8.25, "
         "is the variance."),
     QT_TRANSLATE_NOOP("lumetra::CD_Score",
                       "Finally, the SD is the square root of the variance: SD = (8.25)^(1/2).")},
    {QT_TRANSLATE_NOOP("lumetra::CD_Score", "  Click the Next button."),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "  Click the Next button."),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "  Click the Next button."),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "  Click the Next button"),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "  Now Click all those empty text boxes.")},
    {QT_TRANSLATE_NOOP("lumetra::CD_Score", "Name 1 2 3 4 5 6 7 8"),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "Scores 10 14 15 16 17 18 18 20"),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "X-M -6 -2 -1 0 1 2 2 4"),
     QT_TRANSLATE_NOOP("lumetra::CD_Score", "Square 36 4 1 0 1 4 4 16")},
};

// SD = √( Σ(X − X̄)² / N )
FormulaTerm Formula() {
  // The parentheses belong to the term that is squared, so the exponent covers the whole deviation
  // and not just the mean.
  const FormulaTerm deviation = Row({Txt("("), Sym("X"), Op("−"), MeanTerm(), Txt(")")});
  return Row({SDTerm(), Op("="), Root(Frac(Row({Txt("Σ"), Sup(deviation, Txt("2"))}), Sym("N")))});
}

}  // namespace

CD_Score::CD_Score(ProgramWindows& windows) : ComputationTutor(windows, "CD_Score") {
  SituationLbl = AddSituation(
      tr("The Following are the scores of a group of eight high school seniors on a "
         "short skills test. Find the standard deviation for the data."));
  AddScoresGrid(4, 10, 120, 840, 720);
  FormulaPic = AddFormulaPicture("FormulaPic", Formula(),
                                 tr("SD = square root of (sum of (X - mean)^2 / N)"), {3120, 840, 2400, 900});
  // Formula pictures are created hidden; this one is wanted from the start.
  FormulaPic->show();
  FormulaLbl = AddFormulaLine({3120, 1800, 2400, 285});
  SSText = AddBox("SSText", tr("Sum of Square:"), 3120, 2160, 1455, 945);
  NOSText = AddBox("NOSText", tr("No of Students"), 3120, 2520, 1455, 945);
  VarText = AddBox("VarText", tr("Variance:"), 3120, 2880, 1455, 945);
  SDText = AddBox("SDText", tr("Standard Deviation:"), 3120, 3240, 1455, 945);
  // The answers are fixed text and are not computed from the grid, so changed scores need new
  // answers here and in the steps. They chain as 36 + 4 + 1 + 0 + 1 + 4 + 4 + 16 = 66, 66 / 8 =
  // 8.25, and the root of 8.25 is 2.87.
  FillOnClick(SSText, "66");
  FillOnClick(NOSText, "8");
  FillOnClick(VarText, "8.25");
  FillOnClick(SDText, "2.87");

  // Texts in Cells are translated when the step runs, whereas those in Writes are translated here,
  // once, as the window is built.
  Load(kWords, {
      {.Text = 1, .Guide = 1, .Cells = {{kTotals, 0, "8"}, {kTotals, 1, "128"}},
       .Writes = {{FormulaLbl, tr("Mean = 128/8 = 16")}}},
      {.Text = 2, .Guide = 2, .Columns = {2}, .Writes = {{FormulaLbl, tr("Variance = 66/8 = 8.25")}}},
      {.Text = 3, .Guide = 3, .Columns = {3}, .Cells = {{kTotals, 3, "66"}}},
      {.Text = 4, .Guide = 4, .Writes = {{FormulaLbl, tr("SD = sqr(8.25) = 2.87")}}},
  });
}

}  // namespace lumetra
