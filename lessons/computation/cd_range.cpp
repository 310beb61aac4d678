/*
 * Builds a tutor that works out the SD of 25 grouped ages from raw scores. The constructor lays
 * out the grid, the sum labels and two typeset formulas, then hands the word table and three steps
 * to the base class through Load. Load shows the ages and their frequencies at once; the steps
 * then add the X*F, X^2 and X^2*F columns in turn. The controls must exist before Load, because
 * the steps hold pointers to them.
 */
#include "lessons/computation/cd_range.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "lessons/computation/income_ages.h"
#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

// The groups are explanations, guide lines and grid columns, each picked by index from the steps.
// In the last group the index is the grid column, so X^2 is column 3 and X^2*F column 4. Entries
// are split at blanks, so a translated heading must stay one word or the numbers slide down a row.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
        "lumetra::CD_Range",
        "For grouped data further columns are added when the SD is computed by hand. The equation "
        "shown on the right works on the raw data.")},
    {NextGuide, NextGuide, NextGuide,
     QT_TRANSLATE_NOOP("lumetra::CD_Range", "Now Click any button to go on.")},
    {IncomeAges, IncomeAgeFrequencies, IncomeAgeProducts,
     QT_TRANSLATE_NOOP("lumetra::CD_Range", "X^2 841 1089 1369 1521 1600 1764 1849 2025 2209 2500"),
     QT_TRANSLATE_NOOP("lumetra::CD_Range", "X^2*F 841 2178 4107 6084 3200 5292 7396 4050 6627 2500")},
};

FormulaTerm Squared(FormulaTerm term) { return Sup(std::move(term), Txt("2")); }
FormulaTerm Parens(std::vector<FormulaTerm> terms) {
  terms.insert(terms.begin(), Txt("("));
  terms.push_back(Txt(")"));
  return Row(std::move(terms));
}

// SD = √( (N·Σ(X²·F) − (Σ(X·F))²) / N² )
FormulaTerm Formula() {
  const FormulaTerm sumSquares = Row({Txt("Σ"), Parens({Squared(Sym("X")), Op("·"), Sym("F")})});
  // The outer parentheses make the later square apply to the whole sum: 1021 is squared, not the
  // single products.
  const FormulaTerm sum = Parens({Txt("Σ"), Parens({Sym("X"), Op("·"), Sym("F")})});
  return Row({SDTerm(), Op("="),
              Root(Frac(Row({Sym("N"), Op("·"), sumSquares, Op("−"), Squared(sum)}), Squared(Sym("N"))))});
}

// A number with a thousands separator, as the user's language groups the digits.
FormulaTerm Thousands(const char* number) {
  return Txt(QCoreApplication::translate("lumetra::CD_Range", number));
}

// The lines follow one calculation: 25 · 42,275 = 1,056,875, less 1021² = 1,042,441, leaves
// 14,434; divided by 625 that is 23.09, whose root is 4.81. The grouped numbers are translated and
// the decimals go through Num, so both follow the user's language.
std::vector<FormulaTerm> Worked() {
  return {
      Row({SDTerm(), Op("="),
           Root(Frac(Row({Txt("25"), Op("·"), Thousands(QT_TRANSLATE_NOOP("lumetra::CD_Range", "42,275")),
                          Op("−"), Squared(Txt("1021"))}),
                     Row({Txt("25"), Op("·"), Txt("25")})))}),
      Row({Op("="), Root(Frac(Thousands(QT_TRANSLATE_NOOP("lumetra::CD_Range", "14,434")), Txt("625")))}),
      Row({Op("="), Root(Num("23.09"))}),
      Row({Op("="), Num("4.81")}),
  };
}

}  // namespace

CD_Range::CD_Range(ProgramWindows& windows) : ComputationTutor(windows, "CD_Range") {
  SituationLbl = AddSituation(
      tr("The ages of 25 people in a certain income bracket are distributed as "
         "follows:  What is the standard deviation of the age in this sample."));
  // The picture ends at 780, just above the grid at 840, in the strip that holds the situation
  // text. The steps therefore show one and hide the other.
  FormulaPic = AddFormulaPicture("FormulaPic", Formula(),
                                 tr("SD = square root of ((N * sum of X^2 * F - (sum of X * F)^2) / N^2)"),
                                 {120, 60, 5400, 720});
  AddScoresGrid(5, 12, 120, 840, 600);
  // The squares' columns hold the widest numbers (X^2*F, 42275): they take room from the first three.
  constexpr int widths[] = {560, 560, 560, 620, 700};
  // The widths add up to 3000, the same as five columns of 600, so the grid still fits the frame
  // sized by AddScoresGrid. They must be set before Load, since a cell's type is fitted to the
  // column width at the time it is written.
  for (int column = 0; column < 5; ++column) ScoresGrid->setColumnWidth(column, Twips(widths[column]));
  Nlbl = AddLabel("Nlbl", tr("N = 25"), {3240, 840, 2280, 255});
  SumMultiLbl = AddLabel("SumMultiLbl", tr("Sum of  X * F = 1021"), {3240, 1140, 2280, 255});
  SumSqrLbl = AddLabel("SumSqrLbl", tr("Sum of X^2 * F = 42,275"), {3240, 1440, 2280, 255});
  DemoPic = AddWorkedPicture("DemoPic", Worked(),
                             tr("SD = square root of ((25 * 42,275 - 1021^2) / (25 * 25)) = square root "
                                "of (14,434 / 625) = square root of 23.09 = 4.81"),
                             {3240, 1800, 2280, 1860});
  // Labels are visible once added, while DemoPic and FormulaPic are created hidden and need no
  // entry here.
  HideAtLoad({Nlbl, SumMultiLbl, SumSqrLbl});

  BackCmd = AddButton("BackCmd", tr("Back"), QStyle::SP_ArrowBack, 1080);
  BackCmd->setEnabled(false);
  // The base class put CancelCmd at 1080, where BackCmd now stands, so it moves one place to the
  // right.
  CancelCmd->move(TwipsPoint(1920, 4800));

  constexpr int totals = IncomeAgeTotals;
  // Step 2 replaces the situation with the formula and reveals the sums and the worked lines; step
  // 3 swaps the two back.
  Load(kWords, {
      {.Guide = 1, .Columns = {2},
       .Cells = {{totals, 0, QT_TRANSLATE_NOOP("lumetra::CD_Range", "Total")},
                 {totals, 1, "25"},
                 {totals, 2, "1021"}}},
      {.Guide = 2, .Hide = {SituationLbl}, .Show = {FormulaPic, Nlbl, SumMultiLbl, SumSqrLbl, DemoPic},
       .Columns = {3}},
      {.Guide = 3, .Hide = {FormulaPic}, .Show = {SituationLbl}, .Columns = {4},
       .Cells = {{totals, 4, "42275"}}},
  });
}

}  // namespace lumetra
