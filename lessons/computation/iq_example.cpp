#include "lessons/computation/iq_example.h"

#include "lessons/computation/computation_tutor.h"
#include "lessons/computation/tutor_curve.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra {

FormulaTerm ZScoreFormula() {
  return Row({Sym("z"), Op("="), Frac(Row({Sym("X"), Op("−"), MeanTerm()}), SDTerm())});
}

FormulaTerm IQ130Worked() {
  return Row({Sym("z"), Op("="), Frac(Row({Txt("130"), Op("−"), Txt("100")}), Txt("15")), Op("="),
              Txt("2")});
}

void DrawIQ130Curve(DrawingSurface& picture) {
  picture.Clear();
  TutorCurve(picture, -4, 2, CurveGreen);
  TutorCurve(picture, 2, 4, CurveRed);
  LabelTutorCurve(picture, "below z = 2", ".9772", "green: the area below z = 2, .9772; red: above it");
}

}  // namespace lumetra
