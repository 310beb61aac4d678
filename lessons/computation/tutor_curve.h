#pragma once

#include <QColor>
#include <QString>

#include "widgets/drawing/lesson_parts.h"

namespace lumetra {

class DrawingSurface;

// The colours of the regions.
inline const QColor CurveGreen = LessonGreen;
inline const QColor CurveRed = LessonRed;

// The normal curve of the computation tutors, drawn into their picture: z runs from -5 to 5 across
// the picture (one unit a tenth of its width), the axis lies at five sixths of its height and the
// standard density, times 10, rises above it in sixths. Nothing is cleared and no axis is drawn.

// The region under the curve from z = from to z = to as strips 0.05 wide, in one colour. A region
// that ends where the next one starts shares the border strip with it.
void TutorCurve(DrawingSurface& picture, double from, double to, const QColor& colour);
// A black line at z from the curve down to the axis.
void TutorCurveOrdinate(DrawingSurface& picture, double z);
// Colour is not the only thing that tells the regions apart: the green region is named in the
// picture's top left corner (the region, then its area, on two short lines, which fit the narrow
// picture), and the description for assistive technology says the same.
void LabelTutorCurve(DrawingSurface& picture, const QString& region, const QString& area,
                     const QString& description);

}  // namespace lumetra
