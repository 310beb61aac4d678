// The program's art at the screen's device pixel ratio. The widget tests run a second time at a
// scale factor of 2, where these checks matter: every picture has twice the pixels of its
// logical size, painted from vectors, never a bitmap scaled up.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "widgets/drawing/drawing_surface.h"
#include "widgets/drawing/formula_drawing.h"
#include "widgets/drawing/program_art.h"

namespace lumetra {
namespace {

qreal Ratio() { return qApp->devicePixelRatio(); }

// A picture of a logical size drawn at the device pixel ratio.
void ExpectDevicePixels(const QPixmap& picture, QSize logical) {
  EXPECT_EQ(picture.devicePixelRatio(), Ratio());
  EXPECT_EQ(picture.size(), logical * Ratio());
}

// Whether every pixel of the middle row repeats its left neighbour: so does a bitmap enlarged to
// twice its size, never a curve painted anti-aliased at the device pixels.
bool PixelsRepeatInPairs(const QImage& image) {
  const int y = image.height() / 2;
  for (int x = 0; x + 1 < image.width(); x += 2) {
    if (image.pixel(x, y) != image.pixel(x + 1, y)) return false;
  }
  return true;
}

TEST(HighDpi, TheIconIsPaintedAtEveryDevicePixelSize) {
  const QIcon icon = ProgramIcon();
  for (int size : {16, 20, 32, 48}) {
    SCOPED_TRACE(size);
    const QPixmap picture = icon.pixmap(QSize(size, size));
    ExpectDevicePixels(picture, {size, size});
    if (Ratio() >= 2) {
      EXPECT_FALSE(PixelsRepeatInPairs(picture.toImage()));
    }
  }
  EXPECT_EQ(ProgramIconImage(256).size(), QSize(256, 256));
}

TEST(HighDpi, TitleArtAndFormulasAreDrawnAtTheDevicePixelRatio) {
  TitleArt art;
  art.resize(240, 184);
  ExpectDevicePixels(art.grab(), art.size());
  if (Ratio() >= 2) {
    EXPECT_FALSE(PixelsRepeatInPairs(art.grab().toImage()));
  }

  FormulaPicture formula(Row({Sym("z"), Op("="), Frac(Row({Sym("X"), Op("−"), Bar(Sym("X"))}),
                                                       Sym("s"))}));
  formula.resize(160, 60);
  ExpectDevicePixels(formula.grab(), formula.size());
}

TEST(HighDpi, TheDrawingSurfaceKeepsItsImageInDevicePixels) {
  DrawingSurface surface;
  surface.ResizeArea(QSize(200, 100));
  EXPECT_EQ(surface.Image().devicePixelRatio(), Ratio());
  EXPECT_EQ(surface.Image().size(), QSize(200, 100) * Ratio());
  surface.Line(0, 0, surface.ScaleWidth(), surface.ScaleHeight());
  ExpectDevicePixels(surface.grab(), surface.size());
}

}  // namespace
}  // namespace lumetra
