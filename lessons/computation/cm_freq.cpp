/*
 * Builds a tutor that finds the mean age of 25 people from a frequency table. The ages and
 * frequencies stand in the grid from the start; the steps add the totals, the product column and
 * the explanations. Three boxes reveal the total, N and the mean when the student clicks them.
 */
#include "lessons/computation/cm_freq.h"

#include <QLabel>
#include <QLineEdit>

#include "lessons/computation/income_ages.h"

namespace lumetra {

namespace {

// The guides and the age columns are shared constants rather than texts marked for this class. The
// base class looks up a translation under this class first and then under its own.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CM_Freq",
         "Some values occur several times: two people are aged 33 and three are aged 37. Each value "
         "is multiplied by its frequency to make up the total."),
     QT_TRANSLATE_NOOP("lumetra::CM_Freq", "An alternate formula for the mean is the equation on the right."),
     QT_TRANSLATE_NOOP(
         "lumetra::CM_Freq",
         "N is the sum of the frequencies, and the products of each value times its frequency make up "
         "the total."),
     QT_TRANSLATE_NOOP(
         "lumetra::CM_Freq",
         "A common error is to overlook the frequencies, in the total or in N. Each value must be "
         "counted as often as it occurs.")},
    {NextGuide, NextGuide, EmptyBoxesGuide, PressAnyButtonGuide},
    {IncomeAges, IncomeAgeFrequencies, IncomeAgeProducts},
};

// X̄ = Σ X·F / N
FormulaTerm Formula() {
  return Row({MeanTerm(), Op("="), Frac(Row({Txt("Σ"), Sym("X"), Op("·"), Sym("F")}), Sym("N"))});
}

}  // namespace

// This window passes its own size, and the example frame grows with it: 8625 - 2565 - 240 = 5820
// twips. The situation and the formula both end at 5700, inside that frame.
CM_Freq::CM_Freq(ProgramWindows& windows) : ComputationTutor(windows, "CM_Freq", {8625, 5655}) {
  SituationLbl = AddSituation(
      tr("The ages of 25 people in a certain income bracket are distributed as "
         "follows:  What is the mean age in this sample."),
      {120, 120, 5580, 600});
  AddScoresGrid(3, 12, 120, 840, 720);
  FormulaPic =
      AddFormulaPicture("FormulaPic", Formula(), tr("mean = sum of X * F / N"), {2520, 840, 3180, 900});
  FormulaPic->show();
  FormulaLbl = AddFormulaLine({2520, 1860, 3180, 285});
  TSText = AddBox("TSText", tr("Total Scores:"), 2520, 2280);
  NOSText = AddBox("NOSText", tr("No. of People:"), 2520, 2640);
  MText = AddBox("MText", tr("Mean:"), 2520, 3000);
  FillOnClick(TSText, "1021");
  FillOnClick(NOSText, "25");
  // The mean also brings up explanation 3 and guide 3, the same pair as the last step, so the
  // warning about frequencies appears whichever way the student gets there. The value is 1021 / 25
  // = 40.84.
  FillOnClick(MText, "40.84", 3, 3);

  constexpr int totals = IncomeAgeTotals;
  Load(kWords, {
      {.Text = 1, .Guide = 1, .Cells = {{totals, 0, TotalsHeading}, {totals, 1, "25"}},
       .Writes = {{FormulaLbl, tr("Mean = 1021/25 = 40.84")}}},
      {.Text = 2, .Guide = 2, .Columns = {2}, .Cells = {{totals, 2, "1021"}}},
      {.Text = 3, .Guide = 3},
  });
}

}  // namespace lumetra
