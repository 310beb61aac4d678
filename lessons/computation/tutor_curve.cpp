/*
 * Draws parts of the normal curve, its ordinates and its labels into a picture that the caller
 * owns. The functions share one scale, so a region and a line for the same z meet at the same
 * place. Labels and ordinates belong after the regions, which would otherwise paint over them.
 */
#include "lessons/computation/tutor_curve.h"

#include <QCoreApplication>

#include "core/lesson_curve.h"
#include "widgets/controls/accessible_text.h"
#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/lesson_drawing.h"

namespace lumetra {

namespace {

// A tenth of the width across, a sixth of the height down.
LessonUnits Units(const DrawingSurface& picture) { return UnitsOf(picture, 10, 6); }

}  // namespace

void TutorCurve(DrawingSurface& picture, double from, double to, const QColor& colour) {
  DrawNormalStrips(picture, Units(picture), from, to, colour);
}

void LabelTutorCurve(DrawingSurface& picture, const QString& region, const QString& area,
                     const QString& description) {
  picture.SetForeColor(Qt::black);
  PrintAt(picture, 60, 40,
          QCoreApplication::translate("lumetra::ComputationTutor", "green: %1,").arg(region));
  // The second line starts where the first one left off, so the two stay apart at any font height.
  PrintAt(picture, 60, picture.CurrentY(),
          QCoreApplication::translate("lumetra::ComputationTutor", "area %1").arg(area));
  DescribePicture(&picture, description);
}

void TutorCurveOrdinate(DrawingSurface& picture, double z) {
  const LessonUnits unit = Units(picture);
  picture.SetForeColor(Qt::black);
  // z = 0 falls on 5 units, the middle. Its density of about .399 puts the top of the line at 5 -
  // 3.99 = 1.01 units, and the axis is at 5.
  const double x = (5 + z) * unit.X;
  picture.Line(x, (5 - 10 * LessonDensity(z)) * unit.Y, x, 5 * unit.Y);
}

}  // namespace lumetra
