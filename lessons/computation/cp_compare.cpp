/*
 * Teaches the area between two scores by drawing it, working out both z-scores and subtracting the
 * two areas below them. The constructor lays out pictures that take turns on the left and answer
 * boxes that stay on the right, then gives Load four steps. Step 1 draws the curve through
 * DrawBetween, and step 4 checks the typed z-scores through CheckZScores. The areas below can also
 * be filled by clicking their boxes, independently of the steps.
 */
#include "lessons/computation/cp_compare.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/normal_table.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "lessons/computation/iq_example.h"
#include "lessons/computation/tutor_curve.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/language.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CP_Compare",
         "The task is the area between two scores: find the z-scores of both, then their percentiles, "
         "then the difference."),
     QT_TRANSLATE_NOOP("lumetra::CP_Compare", "First find the z-scores with the formula."),
     QT_TRANSLATE_NOOP("lumetra::CP_Compare", "Second, convert them to percentiles with the z-table."),
     QT_TRANSLATE_NOOP("lumetra::CP_Compare",
                       "Third, the difference of the percentiles is the share between the scores.")},
    {NextGuide, NextGuide,
     QT_TRANSLATE_NOOP("lumetra::CP_Compare",
                       "Type the two z-scores in their boxes, then click the Next button."),
     AnyButtonGuide, NextGuide},
};
// Index of the last entry in the guides above. It is used outside the step list, by the click on
// the second area and by CheckZScores, so it must follow if the guides are rearranged.
constexpr int kNextGuide = 4;

// z1 = (85 − 100) / 15 = −1 and z2 = (115 − 100) / 15 = 1
std::vector<FormulaTerm> ZScoresWorked() {
  // Only the index, the score and the result vary; the mean of 100 and the SD of 15 are fixed in
  // the fraction.
  auto line = [](const char* z, const char* score, const char* result) {
    return Row({Sub(Sym("z"), Txt(z)), Op("="), Frac(Row({Txt(score), Op("−"), Txt("100")}), Txt("15")),
                Op("="), Txt(result)});
  };
  return {line("1", "85", "−1"), line("2", "115", "1")};
}

// Area Between: 0.8413 − 0.1587 = 0.6826
std::vector<FormulaTerm> AreaWorked() {
  // A free function has no tr(), so the class context is spelled out. The third argument sets this
  // text apart from the box caption with the same words, so the two can be translated differently.
  return {Txt(QCoreApplication::translate("lumetra::CP_Compare", "Area Between:", "worked picture")),
          Row({Num("0.8413"), Op("−"), Num("0.1587"), Op("="), Num("0.6826")})};
}

}  // namespace

CP_Compare::CP_Compare(ProgramWindows& windows) : ComputationTutor(windows, "CP_Compare") {
  SituationLbl = AddSituation(
      tr("IQ scores are normally distributed with a mean of 100 and an SD of 15. What share of IQ "
         "scores falls "
         "between 85 and 115?"));
  PicLbl = AddLabel("PicLbl", tr("The graph  for this problem :"), {120, 780, 2760, 255});
  // This picture, the formula and both worked pictures overlap in the left column, from 120 to
  // 2880 twips. Each step that shows some of them has to hide the others.
  ExplainPic = AddCurvePicture({120, 1080, 2760, 2640});
  FormulaPic =
      AddFormulaPicture("FormulaPic", ZScoreFormula(), tr("z = (X - mean) / SD"), {120, 780, 2760, 900});
  DemoPic1 =
      AddWorkedPicture("DemoPic1", ZScoresWorked(),
                       tr("z1 = (85 - 100) / 15 = -1, z2 = (115 - 100) / 15 = 1"), {120, 1800, 2760, 1440});
  DemoPic2 = AddWorkedPicture("DemoPic2", AreaWorked(), tr("Area Between: 0.8413 - 0.1587 = 0.6826"),
                              {120, 780, 2760, 1440});
  ZScore1Text = AddBox("ZScore1Text", tr("Z-Score 1:"), 3120, 780, 1260, 1095);
  AreaBelow1Text = AddBox("AreaBelow1Text", tr("Area Below1:"), 3120, 1140, 1260, 1095);
  ZScore2Text = AddBox("ZScore2Text", tr("Z-Score 2:"), 3120, 1620, 1260, 1095);
  AreaBelow2Text = AddBox("AreaBelow2Text", tr("Area Below2:"), 3120, 1980, 1260, 1095);
  AreaBetweenText = AddBox("AreaBetweenText", tr("Area Between:"), 3120, 2460, 1260, 1095);
  // The values are written with a point, and the click converts them to the user's format. Filling
  // the first area leaves explanation and guide alone; filling the second moves the guide on to
  // Next.
  FillOnClick(AreaBelow1Text, ".1587");
  FillOnClick(AreaBelow2Text, ".8413", -1, kNextGuide);

  // Step 4 names no text or guide because its outcome depends on what was typed: CheckZScores sets
  // the guide itself, and only when both z-scores match.
  Load(kWords, {
      {.Text = 1, .Guide = 1, .Hide = {FormulaPic, DemoPic1, DemoPic2}, .Show = {PicLbl, ExplainPic},
       .Also = [this] { DrawBetween(-1, 1); }},
      {.Text = 2, .Guide = 2, .Hide = {PicLbl, ExplainPic, DemoPic2}, .Show = {FormulaPic, DemoPic1}},
      {.Text = 3, .Guide = 3, .Hide = {FormulaPic, DemoPic1}, .Show = {DemoPic2},
       .Writes = {{AreaBetweenText, LocalNumber("0.6826")}}},
      {.Also = [this] { CheckZScores(); }},
  });
}

void CP_Compare::DrawBetween(double first, double second) {
  // Sorting the limits makes the order of the arguments irrelevant and keeps the area from coming
  // out negative.
  const double low = std::min(first, second);
  const double high = std::max(first, second);
  // Step 1 runs again when the walk is repeated, so the old drawing is removed first. For -1 and 1
  // the three pieces run from -4 to -1, -1 to 1 and 1 to 4, meeting without a gap.
  ExplainPic->Clear();
  TutorCurve(*ExplainPic, -4, low, CurveRed);
  TutorCurve(*ExplainPic, low, high, CurveGreen);
  TutorCurve(*ExplainPic, high, 4, CurveRed);
  TutorState& state = windows_.State();
  // The table is set up before the two areas are read, since both lookups work on this state.
  InitNormalTable(state);
  const double between = ZToArea(state, high, windows_.Dialogs()) - ZToArea(state, low, windows_.Dialogs());
  const QString area = LocalNumber(Format(between, ".0000"));
  const QString from = LocalNumber(QString::number(low).toStdString());
  const QString to = LocalNumber(QString::number(high).toStdString());
  LabelTutorCurve(*ExplainPic, tr("z from %1 to %2").arg(from, to), area,
                  tr("green: the area between z = %1 and z = %2, %3; red: outside it")
                      .arg(from, to, area));
}

// Only the beginnings of the texts are compared, so -1.5 passes as -1.
void CP_Compare::CheckZScores() {
  // The minus compared here is the plain hyphen, not the longer sign used in the pictures. "-1"
  // and "1" pass, while "-0.98" or an empty box ends the check with both areas and the guide
  // unchanged.
  const std::string first = Trim(ZScore1Text->text().toStdString());
  const std::string second = Trim(ZScore2Text->text().toStdString());
  if (!first.starts_with("-1") || !second.starts_with("1")) return;
  FillBox(AreaBelow1Text, LocalNumber("0.1587"));
  FillBox(AreaBelow2Text, LocalNumber("0.8413"));
  ShowGuide(kNextGuide);
}

}  // namespace lumetra
