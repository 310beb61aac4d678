#include "widgets/drawing/lesson_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/lesson_curve.h"
#include "tests/support/curve_tops.h"
#include "widgets/drawing/drawing_surface.h"

namespace lumetra {
namespace {

std::vector<double> Strips(double from, double to, double width) {
  std::vector<double> z;
  ForEachStrip(from, to, width, [&](double at) { z.push_back(at); });
  return z;
}

// The last strip starts at the bound itself, however the width adds up; a width or range that
// makes no strips draws none.
TEST(LessonDrawingTest, StripsRunFromTheFirstBoundToTheLast) {
  struct Case {
    double From, To, Width;
    std::size_t Count;
  };
  for (const Case& c : {Case{-4, 4, 0.05, 161}, Case{-4, 4, 1.0, 9}, Case{-4, -1, 0.05, 61},
                        Case{-4, 4, 0.07, 115}, Case{-4, 4, 0.8, 11}, Case{1, -1, 0.05, 0},
                        Case{-4, 4, 0.0, 0}, Case{-4, 4, -1.0, 0}}) {
    const std::vector<double> z = Strips(c.From, c.To, c.Width);
    ASSERT_EQ(z.size(), c.Count) << c.From << " " << c.To << " " << c.Width;
    if (!z.empty()) {
      EXPECT_DOUBLE_EQ(z.front(), c.From);
      EXPECT_LE(z.back(), c.To + 1e-9);
    }
  }
  EXPECT_DOUBLE_EQ(Strips(-4, 4, 0.05).back(), 4.0);
}

// On a lesson picture of 4095 x 3855 twips in units of tenths and eighths, the strips reach the
// density's height and stand on the axis.
TEST(LessonDrawingTest, NormalStripsStandOnTheAxisAtTheDensitysHeight) {
  DrawingSurface surface;
  surface.ResizeArea(QSize(273, 257));
  const LessonUnits units = UnitsOf(surface, 10, 8);
  EXPECT_DOUBLE_EQ(units.X, 409.5);
  DrawNormalStrips(surface, units, -4, 4, Qt::red);
  // A strip is less than two pixels wide, so a pixel column may also show its neighbours' tops, a
  // strip's fall (at most 60 twips) away.
  for (double z : {-2.0, 0.0, 1.0}) {
    const double x = (5 + z) * units.X;
    const double top = (5 - 10 * LessonDensity(z)) * units.Y;
    EXPECT_EQ(surface.ColourAt(x, top + 70), QColor(Qt::red)) << z;
    EXPECT_EQ(surface.ColourAt(x, top - 130), QColor(Qt::white)) << z;
    EXPECT_EQ(surface.ColourAt(x, 5 * units.Y - 5), QColor(Qt::red)) << z;
    EXPECT_EQ(surface.ColourAt(x, 5 * units.Y + 20), QColor(Qt::white)) << z;
  }
  EXPECT_EQ(surface.ColourAt(0.5 * units.X, 5 * units.Y - 5), QColor(Qt::white));
}

// Each strip is centred on its z, so the curve mirrors about its mean: read at the strips' middles
// (on a picture where a strip is three pixels wide), both sides stand equally high.
TEST(LessonDrawingTest, NormalStripsMirrorAboutTheMean) {
  DrawingSurface surface;
  surface.ResizeArea(QSize(600, 240));
  const LessonUnits units = UnitsOf(surface, 10, 8);
  DrawNormalStrips(surface, units, -4, 4, Qt::red);
  for (double z = 0.1; z < 3.9; z += 0.1) {
    EXPECT_EQ(testing::CurveTop(surface, (5 - z) * units.X, Qt::red, 5 * units.Y),
              testing::CurveTop(surface, (5 + z) * units.X, Qt::red, 5 * units.Y))
        << z;
  }
}

}  // namespace
}  // namespace lumetra
