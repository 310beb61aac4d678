/*
 * Paints a filled stretch of the lesson's density curve as thin boxes, and single upright lines
 * from curve to axis; both share one scale of 10 by 6 units.
 */
#include "lessons/tutor_curve.h"

#include <cmath>

#include "core/lesson_curve.h"
#include "widgets/drawing_surface.h"

namespace lumetra {

namespace {

constexpr double kStrip = 0.05;

struct CurveUnits {
  double X;
  double Y;
};

CurveUnits Units(const DrawingSurface& picture) {
  return {picture.ScaleWidth() / 10, picture.ScaleHeight() / 6};
}

}  // namespace

void TutorCurve(DrawingSurface& picture, double from, double to, const QColor& colour) {
  const CurveUnits unit = Units(picture);
  picture.SetFillStyle(DrawingSurface::FillStyle::Solid);
  picture.SetForeColor(colour);
  picture.SetFillColor(colour);
  // Counted strips, so the last one lands on the border however the steps add up.
  const long strips = std::lround((to - from) / kStrip);
  for (long k = 0; k <= strips; ++k) {
    const double z = from + k * kStrip;
    const double d = LessonDensity(z);
    // z = 0 lies 5 units from the left and the axis 5 units down. A density of 0.4 puts the top at
    // 5 - 10 * 0.4 = 1.
    picture.Box((5 + z) * unit.X, (5 - 10 * d) * unit.Y, (5 + z + kStrip) * unit.X, 5 * unit.Y);
  }
}

void TutorCurveOrdinate(DrawingSurface& picture, double z) {
  const CurveUnits unit = Units(picture);
  picture.SetForeColor(Qt::black);
  const double x = (5 + z) * unit.X;
  picture.Line(x, (5 - 10 * LessonDensity(z)) * unit.Y, x, 5 * unit.Y);
}

}  // namespace lumetra
