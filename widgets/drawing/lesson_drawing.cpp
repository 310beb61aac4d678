/*
 * The lesson pictures of normal curves are built from DrawingSurface calls. DrawNormalStrips and
 * DrawDemonstrationCurve fill in a StripRun for DrawStrips, which paints one filled box for each
 * z. DrawCurveFrame adds axes whose ticks match those strips when units Y high stand for a density
 * of 0.1. The surface's colours and current position are changed and not put back.
 */
#include "widgets/drawing/lesson_drawing.h"

#include "core/lesson_curve.h"
#include "core/text.h"
#include "widgets/controls/language.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra {

namespace {

constexpr double kTickLength = 50.0;  // twips
constexpr double kStripWidth = 0.05;

// The axes' numbers as the user's language writes them (".4" is "0,4" in German).
QString NumberText(double value) { return LocalNumber(Str(value)); }
QString NumberText(int value) { return LocalNumber(Str(value)); }

}  // namespace

LessonUnits UnitsOf(const DrawingSurface& surface, double across, double down) {
  return {surface.ScaleWidth() / across, surface.ScaleHeight() / down};
}

void PrintAt(DrawingSurface& surface, double x, double y, const QString& text) {
  surface.SetCurrentPosition(x, y);
  surface.Print(text);
}

void DrawStrips(DrawingSurface& surface, LessonUnits units, const StripRun& run,
                const QColor& colour) {
  surface.SetFillStyle(DrawingSurface::FillStyle::Solid);
  surface.SetForeColor(colour);
  surface.SetFillColor(colour);
  const double axis = 5.0 * units.Y;
  ForEachStrip(run.From, run.To, run.Step, [&](double z) {
    // With X = 600 and a width of 30, z = -4 is centred on 600 and starts at 585.
    const double left = (5.0 + z) * units.X - run.Width / 2.0;
    const double height = run.HeightPerDensity * LessonDensity(z, run.Mean, run.Sd);
    surface.FilledBox(left, axis - height, left + run.Width, axis, colour);
  });
}

void DrawNormalStrips(DrawingSurface& surface, LessonUnits units, double from, double to,
                      const QColor& colour) {
  // Step, Mean and Sd keep their defaults; the width equals the default step of 0.05 in units of
  // X, so neighbouring strips meet.
  DrawStrips(
      surface, units,
      {.From = from, .To = to, .Width = kStripWidth * units.X, .HeightPerDensity = 10.0 * units.Y},
      colour);
}

void DrawDemonstrationCurve(DrawingSurface& surface, LessonUnits units, double mean, double sd,
                            double width, const QColor& colour) {
  DrawStrips(surface, units,
             {.Step = width, .Mean = mean, .Sd = sd, .Width = width * units.X,
              .HeightPerDensity = 10.0 * units.Y},
             colour);
}

void DrawCurveFrame(DrawingSurface& surface, LessonUnits units, int firstTick, int lastTick,
                    int labelShift) {
  const double x = units.X;
  const double y = units.Y;
  surface.SetForeColor(Qt::black);
  surface.Line(x, y, x, 5.0 * y);
  surface.Line(x, 5.0 * y, 9.0 * x, 5.0 * y);
  for (int k = 1; k <= 4; ++k) {
    surface.Line(x, k * y, x + kTickLength, k * y);
    // The offsets are in scale units and do not grow with X and Y, so they suit a surface scaled
    // in twips.
    PrintAt(surface, x - 350.0, k * y - 100.0, NumberText((5 - k) / 10.0));
  }
  // A shift of -5 labels ticks 1 to 9 as -4 to 4, matching z at (5 + z) X. No tick is drawn when
  // firstTick exceeds lastTick.
  for (int k = firstTick; k <= lastTick; ++k) {
    surface.Line(k * x, 5.0 * y, k * x, 5.0 * y - kTickLength);
    PrintAt(surface, k * x - 100.0, 5.0 * y + 100.0, NumberText(k + labelShift));
  }
}

}  // namespace lumetra
