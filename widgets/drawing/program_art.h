#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainterPath>
#include <QWidget>
#include <vector>

class QPainter;
class QRectF;

namespace lumetra {

// The heading face of the start-up windows: 24-point bold serif.
QFont HeadingFont();

// Names the program's type by its installed face when the desktop gives only a generic family,
// so the first window need not wait for the font system to resolve it. Before the first window.
void NameTheProgramsFace();

// One figure of the normal-curve art: a path filled with a colour, or stroked with a pen.
struct ArtFigure {
  QPainterPath Path;
  QColor Fill;  // invalid: not filled
  QColor Pen;   // invalid: no outline
  double PenWidth = 1.0;
  bool Dashed = false;
};

// A normal curve over its axis in area: the part below one standard deviation above the mean
// shaded, the mean marked. Vectors only, so it looks right at any size; a small area (an icon)
// leaves out the ticks. Painted on screen, and written as the installed SVG icon.
std::vector<ArtFigure> NormalCurveFigures(const QRectF& area);
void PaintNormalCurve(QPainter& painter, const QRectF& area);

// The background of the icon and the title artwork.
QColor ArtBackground();

// The program's icon: the normal curve on its background, drawn afresh at whatever size and
// device pixel ratio it is asked for.
QIcon ProgramIcon();
// The icon painted at a size in pixels, as the icon files are.
QImage ProgramIconImage(int size);

// The title artwork: the normal curve on a light panel.
class TitleArt : public QWidget {
  Q_OBJECT

 public:
  explicit TitleArt(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumetra
