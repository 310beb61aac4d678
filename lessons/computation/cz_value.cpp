/*
 * Builds a lesson screen that leads from an IQ of 130 to z = 2 in two steps. The constructor
 * creates the controls first and then hands the texts and steps to Load, because the steps hold
 * pointers to those controls. The curve, the formula and the worked numbers come from the shared
 * IQ example, so this code keeps just the wording and the layout.
 */
#include "lessons/computation/cz_value.h"

#include <QLabel>
#include <QLineEdit>

#include "lessons/computation/iq_example.h"
#include "lessons/computation/tutor_curve.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra {

namespace {

// The texts are marked for translation here under the context lumetra::CZ_Value. The second one
// speaks of the middle line, which is the ordinate that the first step draws at z = 0.
const TutorWords kWords{
    {QT_TRANSLATE_NOOP(
         "lumetra::CZ_Value",
         "A deviation x = X - M divided by the SD is a z-score. The z-score places the score in the "
         "distribution."),
     QT_TRANSLATE_NOOP(
         "lumetra::CZ_Value",
         "The middle line is the mean, 100 on the IQ scale; 130 lies to its right. Use the formula on "
         "the right."),
     QT_TRANSLATE_NOOP(
         "lumetra::CZ_Value",
         "The IQ of 130 becomes z = 2: two SDs above the mean. Positive z-scores lie above the mean, "
         "negative ones below it.")},
    {NextGuide, NextGuide, AnyButtonGuide},
};

}  // namespace

CZ_Value::CZ_Value(ProgramWindows& windows) : ComputationTutor(windows, "CZ_Value") {
  SituationLbl = AddSituation(
      tr("The IQ scale has a mean of 100 and an SD of 15. What is the z-score of an "
         "IQ of 130?"),
      {120, 120, 2760, 1500});
  PicLbl = AddLabel("PicLbl", IQ130GraphCaption(), {120, 120, 2760, 435});
  ExplainPic = AddCurvePicture({120, 600, 2760, 3120});
  // The caption and the curve take the same place as the situation text, so they stay hidden until
  // the first step hides that text and shows them.
  HideAtLoad({PicLbl, ExplainPic});
  DataLbl = AddDataLabels(IQ130Data(), 3120, 120);
  FormulaPic =
      AddFormulaPicture("FormulaPic", ZScoreFormula(), tr("z = (X - mean) / SD"), {3120, 1020, 2400, 840});
  FormulaPic->show();
  ZScoreText = AddBox("ZScoreText", tr("Z-Score:"), 3120, 2040, 900, 1095);
  DemoPic = AddWorkedPicture("DemoPic", {IQ130Worked()}, IQ130WorkedWords(), {3120, 2520, 2400, 900});

  Load(kWords, {
      {.Text = 1, .Guide = 1, .Hide = {SituationLbl}, .Show = {PicLbl, ExplainPic},
       .Also = [this] {
         DrawIQ130Curve(*ExplainPic);
         // This has to follow DrawIQ130Curve, which clears the picture and would wipe the line
         // out.
         TutorCurveOrdinate(*ExplainPic, 0);
       }},
      {.Text = 2, .Guide = 2, .Show = {DemoPic}, .Writes = {{ZScoreText, "2"}}},
  });
}

}  // namespace lumetra
