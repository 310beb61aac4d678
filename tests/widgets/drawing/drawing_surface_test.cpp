#include "widgets/drawing/drawing_surface.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include "core/lesson_curve.h"

namespace lumetra {
namespace {

// A surface of 200 x 100 pixels: 3000 x 1500 twips.
class DrawingSurfaceTest : public ::testing::Test {
 protected:
  DrawingSurfaceTest() {
    surface.ResizeArea(QSize(200, 100));
    surface.SetBackColor(QColor(0, 128, 128));
  }
  DrawingSurface surface;
};

TEST_F(DrawingSurfaceTest, ScaleIsInTwipsUntilCustomUnitsAreChosen) {
  EXPECT_DOUBLE_EQ(surface.ScaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(surface.ScaleHeight(), 1500);
  surface.SetScale(10, 5);
  surface.FilledBox(2, 1, 4, 3, Qt::red);
  EXPECT_EQ(surface.ColourAt(2, 1), QColor(Qt::red));
  EXPECT_EQ(surface.ColourAt(3.9, 2.9), QColor(Qt::red));
  EXPECT_EQ(surface.ColourAt(4.2, 2), QColor(0, 128, 128));
  EXPECT_EQ(surface.Image().pixelColor(40, 20), QColor(Qt::red));  // 2 of 10 units, 1 of 5
  EXPECT_EQ(surface.Image().pixelColor(39, 20), QColor(0, 128, 128));
}

TEST_F(DrawingSurfaceTest, BoxesIncludeBothCornersAndFillByTheFillStyle) {
  surface.SetForeColor(Qt::black);
  surface.SetFillColor(Qt::green);
  surface.SetFillStyle(DrawingSurface::FillStyle::Solid);
  surface.Box(150, 150, 750, 750);  // pixels 10 to 50
  const QImage& image = surface.Image();
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(51, 30), QColor(0, 128, 128));

  surface.SetFillStyle(DrawingSurface::FillStyle::Transparent);
  surface.Box(1200, 150, 1800, 750);  // pixels 80 to 120, outline only
  EXPECT_EQ(image.pixelColor(80, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(100, 30), QColor(0, 128, 128));
}

// A coin is drawn and then drawn again to erase it: every pixel is as before, whatever the fill.
TEST_F(DrawingSurfaceTest, NotXorFiguresDrawnTwiceRestoreTheBackground) {
  surface.FilledBox(0, 0, 1500, 1500, QColor(200, 40, 90));  // a background with two colours
  const QImage before = surface.Image().copy();
  surface.SetDrawMode(DrawingSurface::DrawMode::NotXorPen);
  surface.SetFillColor(QColor(250, 0, 0));
  for (auto style : {DrawingSurface::FillStyle::UpwardDiagonal, DrawingSurface::FillStyle::Solid,
                     DrawingSurface::FillStyle::Transparent}) {
    surface.SetFillStyle(style);
    for (double aspect : {0.125, 0.5, 1.0}) {
      surface.Ellipse(1500, 700, 250, aspect);
      EXPECT_NE(surface.Image(), before);
      surface.Ellipse(1500, 700, 250, aspect);
      EXPECT_EQ(surface.Image(), before) << "aspect " << aspect;
    }
  }
  surface.Line(0, 0, 3000, 1500);
  surface.Line(0, 0, 3000, 1500);
  EXPECT_EQ(surface.Image(), before);
}

TEST_F(DrawingSurfaceTest, EllipseAspectIsHeightOverWidth) {
  surface.SetFillStyle(DrawingSurface::FillStyle::Solid);
  surface.SetFillColor(Qt::red);
  surface.SetForeColor(Qt::red);
  surface.Ellipse(1500, 750, 600, 0.25);  // 80 x 20 pixels around (100, 50)
  EXPECT_EQ(surface.ColourAt(1500 + 550, 750), QColor(Qt::red));
  EXPECT_EQ(surface.ColourAt(1500, 750 + 180), QColor(0, 128, 128));
  EXPECT_EQ(surface.ColourAt(1500, 750 + 120), QColor(Qt::red));
}

TEST_F(DrawingSurfaceTest, ThePictureSurvivesRepaintingAndClearStartsOver) {
  surface.FilledBox(0, 0, 300, 300, Qt::blue);
  surface.SetCurrentPosition(600, 600);
  surface.Print("0.4");
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
  EXPECT_GT(surface.CurrentY(), 600);
  const QImage shown = surface.grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
  surface.Clear();
  EXPECT_EQ(surface.ColourAt(100, 100), QColor(0, 128, 128));
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 0);
}

TEST(LessonCurve, DensityUsesTheLessonConstants) {
  EXPECT_NEAR(LessonDensity(0), 1 / std::sqrt(2 * 3.14), 1e-12);
  EXPECT_NEAR(LessonDensity(1), std::pow(2.718, -0.5) / std::sqrt(2 * 3.14), 1e-12);
  EXPECT_NEAR(LessonDensity(12, 10, 2), LessonDensity(1) / 2, 1e-12);
  EXPECT_TRUE(std::isfinite(LessonDensity(0, 0, 0)));
}

}  // namespace
}  // namespace lumetra

namespace lumetra {
namespace {

// Something of every kind of figure, in both draw modes.
void DrawAFewFigures(DrawingSurface& surface) {
  surface.SetBackColor(QColor(0, 128, 128));
  surface.SetFillColor(Qt::yellow);
  surface.SetFillStyle(DrawingSurface::FillStyle::UpwardDiagonal);
  surface.Box(150, 150, 1500, 1200);
  surface.Line(0, 1400, 2900, 100);
  surface.SetDrawMode(DrawingSurface::DrawMode::NotXorPen);
  surface.Ellipse(2000, 700, 500, 0.5);
  surface.SetDrawMode(DrawingSurface::DrawMode::CopyPen);
  surface.FilledBox(2500, 1000, 2900, 1400, Qt::red);
  surface.SetCurrentPosition(300, 300);
  surface.Print("z = 1.64");
}

// A picture drawn on an ordinary screen, its window then moved to a screen of twice the pixel
// ratio, is drawn again there: the same image as one drawn on that screen from the start, not the
// old one blown up. Runs where the display has two such screens (the two-screen test run).
TEST(ScreenChange, ThePictureIsDrawnAgainAtTheNewPixelRatio) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
    GTEST_SKIP() << "needs two screens of different pixel ratios";
  }
  QWidget window;
  window.move(screens[0]->geometry().topLeft());
  DrawingSurface moved(&window);
  moved.ResizeArea(QSize(200, 100));
  window.show();
  DrawAFewFigures(moved);
  ASSERT_EQ(moved.Image().devicePixelRatio(), screens[0]->devicePixelRatio());

  window.windowHandle()->setScreen(screens[1]);
  QCoreApplication::processEvents();
  ASSERT_EQ(moved.Image().devicePixelRatio(), screens[1]->devicePixelRatio());

  QWidget there;
  there.move(screens[1]->geometry().topLeft());
  DrawingSurface drawnThere(&there);
  drawnThere.ResizeArea(QSize(200, 100));
  there.show();
  QCoreApplication::processEvents();
  DrawAFewFigures(drawnThere);
  ASSERT_EQ(drawnThere.Image().size(), QSize(400, 200));
  EXPECT_EQ(moved.Image(), drawnThere.Image());
  EXPECT_EQ(moved.ColourAt(2700, 1200), QColor(Qt::red));
}

}  // namespace
}  // namespace lumetra
