/*
 * Converts a score from one scale to another through the z-score both share. The constructor does
 * all the work: it lays out one column of boxes for each scale, prepares two worked pictures and
 * describes four steps for Load. The steps mark the unknown, fill in the given data, compute z =
 * -1 from the first scale, and turn it into 85 on the second. The values written are fixed, so
 * nothing typed into the boxes affects the result.
 */
#include "lessons/computation/cs_ztos.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "widgets/controls/language.h"

namespace lumetra {

namespace {

const QColor kCyan(0, 255, 255);

const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CS_ZtoS",
         "This problem converts a score from one scale to another: arrange the given data, find the "
         "z-score, then convert it with the formula."),
     QT_TRANSLATE_NOOP("lumetra::CS_ZtoS", "The task is the standard score on the other scale."),
     QT_TRANSLATE_NOOP("lumetra::CS_ZtoS", "First find the means and the SDs of both scales in the problem."),
     QT_TRANSLATE_NOOP("lumetra::CS_ZtoS", "Compute the z-score with the formula. Both scales share it."),
     QT_TRANSLATE_NOOP("lumetra::CS_ZtoS",
                       "With that z-score, the mean and the SD of the second scale give the score.")},
    {NextGuide, NextGuide, NextGuide, NextGuide, AnyButtonGuide},
};

// (6.1 − 8) / 1.9 = −1.9 / 1.9 = −1
FormulaTerm ZScoreWorked() {
  // The minus before the second 1.9 is a term of its own, so Num receives just the number to put
  // into the user's format. Whole numbers need no such conversion and use Txt.
  return Row({Sym("z"), Op("="), Frac(Row({Num("6.1"), Op("−"), Txt("8")}), Num("1.9")), Op("="),
              Frac(Row({Txt("−"), Num("1.9")}), Num("1.9")), Op("="), Txt("−1")});
}

// 100 + 15 · −1 = 100 − 15 = 85
FormulaTerm ScoreWorked() {
  return Row({Txt(QCoreApplication::translate("lumetra::CS_ZtoS", "Score")), Op("="), Txt("100"), Op("+"),
              Txt("15"), Op("·"), Txt("(−1)"), Op("="), Txt("100"), Op("−"), Txt("15"), Op("="), Txt("85")});
}

}  // namespace

CS_ZtoS::CS_ZtoS(ProgramWindows& windows) : ComputationTutor(windows, "CS_ZtoS") {
  SituationLbl = AddSituation(
      tr("A student reads at 6.1 in a standardized reading test with a mean of 8.0 "
         "and an SD of 1.9. If the student's IQ (IQ scale) has the same percentile "
         "rank, what is the IQ score?"),
      {120, 120, 5400, 840});
  // Matching values of the two scales stand at the same height, the first scale at 240 twips and
  // the second at 3000.
  Mean1Text = AddBox("Mean1Text", tr("Mean1:"), 240, 1140, 1095, 1095);
  SD1Text = AddBox("SD1Text", tr("SD1:"), 240, 1500, 1095, 1095);
  SScore1Text = AddBox("SScore1Text", tr("S-Score1:"), 240, 1860, 1095, 1095);
  Mean2Text = AddBox("Mean2Text", tr("Mean2:"), 3000, 1140, 1095, 1095);
  SD2Text = AddBox("SD2Text", tr("SD2:"), 3000, 1500, 1095, 1095);
  SScore2Text = AddBox("SScore2Text", tr("S-Score2:"), 3000, 1860, 1095, 1095);
  ZScoreText = AddBox("ZScoreText", tr("Z-Score:"), 240, 2400, 1095, 1095);
  FormulaLbl = AddFormulaLine({2520, 2430, 3000, 285});
  // Both worked pictures fill the same rectangle, so only one may be visible at a time.
  DemoPic1 = AddWorkedPicture("DemoPic1", {ZScoreWorked()}, tr("z = (6.1 - 8) / 1.9 = -1.9 / 1.9 = -1"),
                              {240, 2880, 5280, 840});
  DemoPic2 = AddWorkedPicture("DemoPic2", {ScoreWorked()}, tr("Score = 100 + 15 * -1 = 100 - 15 = 85"),
                              {240, 2880, 5280, 840});

  // On a repeated walk, step 1 replaces the 85 with the question mark again, and step 3 hides the
  // picture left over from step 4. The formula line is shared too: step 4 overwrites what step 3
  // wrote.
  Load(kWords, {
      {.Text = 1, .Guide = 1, .Writes = {{SScore2Text, "   ?"}},
       .Also = [this] {
         // Changing a copy of the box's own palette leaves its other colours as they are. No later
         // step resets the colour, so the box stays marked, and running this again changes
         // nothing.
         QPalette cyan = SScore2Text->palette();
         cyan.setColor(QPalette::Base, kCyan);
         SScore2Text->setPalette(cyan);
       }},
      {.Text = 2, .Guide = 2,
       .Writes = {{Mean1Text, LocalNumber(" 8")}, {SD1Text, LocalNumber("1.9")}, {SScore1Text, LocalNumber("6.1")},
                  {Mean2Text, "100"}, {SD2Text, "15"}}},
      {.Text = 3, .Guide = 3, .Hide = {DemoPic2}, .Show = {DemoPic1},
       .Writes = {{FormulaLbl, tr("    Z = (Score - Mean) / SD")}, {ZScoreText, "-1"}}},
      {.Text = 4, .Guide = 4, .Hide = {DemoPic1}, .Show = {DemoPic2},
       .Writes = {{FormulaLbl, tr("Score = Mean + SD * Z-score")}, {SScore2Text, "85"}}},
  });
}

}  // namespace lumetra
