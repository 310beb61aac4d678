#pragma once

#include <QColor>
#include <QString>
#include <cmath>

namespace lumetra {

class DrawingSurface;

// The drawing units of a lesson picture, in the surface's scale: its inner width and height
// divided by a lesson constant.
struct LessonUnits {
  double X = 0.0;
  double Y = 0.0;
};
LessonUnits UnitsOf(const DrawingSurface& surface, double across, double down);

// Calls step(z) for z = from, from + width, ... while z has not passed to. The z values are
// counted, not summed, so no rounding drift adds or loses a strip at the end.
template <typename Step>
void ForEachStrip(double from, double to, double width, Step step) {
  if (!(width > 0.0) || !std::isfinite(from) || !std::isfinite(to) || to < from) return;
  const double count = std::floor((to - from) / width + 1e-6);
  if (!(count < 1e6)) return;
  for (int i = 0; i <= static_cast<int>(count); ++i) step(from + i * width);
}

// Text with its top left at (x, y); the current position moves below it.
void PrintAt(DrawingSurface& surface, double x, double y, const QString& text);

// A normal curve drawn as solid strips standing on the axis at y = 5 Y: one strip for each z
// from From to To in steps of Step, centred on x = (5 + z) X, Width wide (in the surface's
// scale) and HeightPerDensity times the density at z high. Centred, each strip stands for the
// density around its z, so the curve is symmetric about its mean.
struct StripRun {
  double From = -4.0;
  double To = 4.0;
  double Step = 0.05;
  double Mean = 0.0;
  double Sd = 1.0;
  double Width = 0.0;
  double HeightPerDensity = 0.0;
};
void DrawStrips(DrawingSurface& surface, LessonUnits units, const StripRun& run,
                const QColor& colour);

// The standard normal curve from z = from to z = to as strips 0.05 wide, each from
// ((5 + z - 0.025) X, (5 - 10 d) Y) to ((5 + z + 0.025) X, 5 Y): z maps to x = (5 + z) X and a
// density of 0.1 to one unit Y.
void DrawNormalStrips(DrawingSurface& surface, LessonUnits units, double from, double to,
                      const QColor& colour);

// The curve of the normal-distribution demonstrations: strips for z from -4 to 4 in steps of
// width, each width units X wide, a density of 0.1 one unit Y high, so the curve reads true on
// the density axis of DrawCurveFrame. The z range stays -4 to 4 whatever the mean, so a curve
// with a large mean is cut off at the right.
void DrawDemonstrationCurve(DrawingSurface& surface, LessonUnits units, double mean, double sd,
                            double width, const QColor& colour);

// The axes of a normal curve in black: the density axis at x = X from Y to 5 Y with ticks at
// k Y labelled (5 - k) / 10 (.4 at the top), and the z axis at y = 5 Y from X to 9 X with ticks
// at k X for k = firstTick..lastTick labelled k + labelShift.
void DrawCurveFrame(DrawingSurface& surface, LessonUnits units, int firstTick, int lastTick,
                    int labelShift);

}  // namespace lumetra
