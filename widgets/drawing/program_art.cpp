#include "widgets/drawing/program_art.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

// The curve spans this many standard deviations on each side of the mean.
constexpr double Reach = 3.5;
constexpr double ShadedUpTo = 1.0;

double Density(double z) { return std::exp(-z * z / 2.0); }

// The curve from z = from to z = to as a closed area down to the axis.
QPainterPath AreaUnderCurve(const QRectF& plot, double from, double to) {
  const auto x = [&](double z) { return plot.left() + (z + Reach) / (2 * Reach) * plot.width(); };
  const auto y = [&](double z) { return plot.bottom() - Density(z) * plot.height(); };
  QPainterPath path(QPointF(x(from), plot.bottom()));
  constexpr int Steps = 140;
  for (int i = 0; i <= Steps; ++i) {
    const double z = from + (to - from) * i / Steps;
    path.lineTo(x(z), y(z));
  }
  path.lineTo(x(to), plot.bottom());
  path.closeSubpath();
  return path;
}

// A tick below the axis at each whole standard deviation.
QPainterPath Ticks(const QRectF& plot) {
  QPainterPath ticks;
  for (int z = -3; z <= 3; ++z) {
    const double x = plot.left() + (z + Reach) / (2 * Reach) * plot.width();
    ticks.moveTo(x, plot.bottom());
    ticks.lineTo(x, plot.bottom() + plot.height() * 0.05);
  }
  return ticks;
}

// The icon is painted from its vectors at every size asked for, device pixels included, so it
// is never a scaled bitmap. Each size is painted once: every window the program opens hands the
// window manager the icon at all its sizes.
class CurveIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->fillRect(rect, ArtBackground());
    PaintNormalCurve(*painter, rect);
  }
  // The picture is the same in every mode and state, so the size alone names it.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    for (const QPixmap& made : painted_) {
      if (made.size() == size) return made;
    }
    QPixmap made = QIconEngine::pixmap(size, mode, state);
    if (painted_.size() < KeptSizes) painted_.push_back(made);
    return made;
  }
  QIconEngine* clone() const override { return new CurveIconEngine; }
  // Every new window hands the window manager each of these sizes. A window's icon is shown at
  // most at 128 pixels (64 at double density); launchers take larger ones from the icon files.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
  }

 private:
  static constexpr qsizetype KeptSizes = 16;
  QList<QPixmap> painted_;
};

// The first of the faces that is installed, as a one-name list; all of them when none is, so
// the font system picks the nearest.
QStringList InstalledFace(const QStringList& faces) {
  const QStringList installed = QFontDatabase::families();
  const auto found = std::find_if(faces.begin(), faces.end(),
                                  [&](const QString& face) { return installed.contains(face); });
  return found != faces.end() ? QStringList{*found} : faces;
}

}  // namespace

// The face is named as installed: a face that is missing sends the font system searching for
// a substitute, which the title window would wait for.
QFont HeadingFont() {
  QFont font;
  font.setFamilies(InstalledFace({"Times New Roman", "Liberation Serif", "DejaVu Serif"}));
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(ScaledPoints(24));
  font.setBold(true);
  return font;
}

// Without a desktop that names its type, Qt asks for the generic "Sans Serif", and resolving it
// sorts every installed face by its likeness before the first word can be drawn. The faces are
// fontconfig's own order of preference for that name.
void NameTheProgramsFace() {
  QFont font = QApplication::font();
  static const QStringList generic = {"Sans Serif", "Sans", "sans-serif"};
  if (!generic.contains(font.family(), Qt::CaseInsensitive)) return;
  const QStringList face = InstalledFace(
      {"DejaVu Sans", "Bitstream Vera Sans", "Verdana", "Arial", "Liberation Sans", "Nimbus Sans"});
  if (face.size() != 1) return;
  font.setFamilies(face);
  QApplication::setFont(font);
}

std::vector<ArtFigure> NormalCurveFigures(const QRectF& area) {
  const bool small = area.width() < 64;
  const double margin = area.width() * (small ? 0.04 : 0.08);
  const QRectF plot = area.adjusted(margin, area.height() * 0.12, -margin,
                                    -area.height() * (small ? 0.12 : 0.18));
  const double penWidth = small ? 1.0 : std::max(1.5, area.width() / 120.0);
  const auto line = [](QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
  };
  const double mean = plot.center().x();
  std::vector<ArtFigure> figures{
      {AreaUnderCurve(plot, -Reach, Reach), QColor(186, 210, 238), {}},
      {AreaUnderCurve(plot, -Reach, ShadedUpTo), QColor(52, 101, 164), {}},
      {AreaUnderCurve(plot, -Reach, Reach), {}, QColor(16, 38, 82), penWidth},
      {line({mean, plot.top()}, {mean, plot.bottom()}), {}, QColor(128, 0, 0), penWidth, !small},
      {line(plot.bottomLeft(), plot.bottomRight()), {}, QColor(32, 32, 32), penWidth},
  };
  if (!small) figures.push_back({Ticks(plot), {}, QColor(64, 64, 64), 1.0});
  return figures;
}

void PaintNormalCurve(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const ArtFigure& figure : NormalCurveFigures(area)) {
    painter.setBrush(figure.Fill.isValid() ? QBrush(figure.Fill) : QBrush(Qt::NoBrush));
    if (figure.Pen.isValid()) {
      painter.setPen(QPen(figure.Pen, figure.PenWidth,
                          figure.Dashed ? Qt::DashLine : Qt::SolidLine));
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.drawPath(figure.Path);
  }
  painter.restore();
}

QColor ArtBackground() { return {255, 253, 240}; }

QImage ProgramIconImage(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(ArtBackground());
  QPainter painter(&picture);
  PaintNormalCurve(painter, QRectF(0, 0, size, size));
  return picture;
}

QIcon ProgramIcon() { return QIcon(new CurveIconEngine); }

TitleArt::TitleArt(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleArt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = rect();
  painter.fillRect(area, ArtBackground());
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  PaintNormalCurve(painter, area);
}

}  // namespace lumetra
