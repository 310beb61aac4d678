#pragma once

#include <QColor>

#include "widgets/controls/twips.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra::testing {

// The top of a curve drawn in the colour, in the pixel column at x (twips): the first pixel row
// of that colour from the top down to the axis, or -1 when the column holds none.
inline int CurveTop(const DrawingSurface& picture, double x, const QColor& colour, double axis) {
  for (double y = 0; y <= axis; y += TwipsPerPixel) {
    if (picture.ColourAt(x, y) == colour) return static_cast<int>(y / TwipsPerPixel);
  }
  return -1;
}

}  // namespace lumetra::testing
