/*
 * Draws the normal curve that serves both as title artwork and as program icon. PaintNormalCurve
 * does the drawing for both: TitleArt::paintEvent passes it the widget's rectangle, ProgramIcon a
 * square picture for each icon size. It sets a plot rectangle inside the given area, and
 * AreaUnderCurve and PaintTicks map z-scores onto that rectangle by the same formula, so fills,
 * outline and ticks line up.
 */
#include "widgets/program_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// The curve spans this many standard deviations on each side of the mean.
constexpr double Reach = 3.5;
constexpr double ShadedUpTo = 1.0;

// The constant factor of the normal density is left out, so the peak at z = 0 is exactly 1 and
// touches the top of the plot.
double Density(double z) { return std::exp(-z * z / 2.0); }

// The curve from z = from to z = to as a closed area down to the axis.
QPainterPath AreaUnderCurve(const QRectF& plot, double from, double to) {
  // z = -3.5 lands on the left edge and 3.5 on the right; z = 1 lands at 4.5 / 7, about 64 % of
  // the width.
  const auto x = [&](double z) { return plot.left() + (z + Reach) / (2 * Reach) * plot.width(); };
  const auto y = [&](double z) { return plot.bottom() - Density(z) * plot.height(); };
  QPainterPath path(QPointF(x(from), plot.bottom()));
  constexpr int Steps = 140;
  // The loop includes i = Steps, so the last point lies exactly at z = to, above the corner that
  // closes the area.
  for (int i = 0; i <= Steps; ++i) {
    const double z = from + (to - from) * i / Steps;
    path.lineTo(x(z), y(z));
  }
  path.lineTo(x(to), plot.bottom());
  path.closeSubpath();
  return path;
}

void PaintTicks(QPainter& painter, const QRectF& plot) {
  painter.setPen(QPen(QColor(64, 64, 64), 1));
  for (int z = -3; z <= 3; ++z) {
    const double x = plot.left() + (z + Reach) / (2 * Reach) * plot.width();
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + plot.height() * 0.05));
  }
}

}  // namespace

QFont HeadingFont() {
  QFont font;
  font.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
  font.setStyleHint(QFont::Serif);
  font.setPointSize(24);
  font.setBold(true);
  return font;
}

void PaintNormalCurve(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The 64-pixel icon already counts as large: it gets ticks and a dashed mean line.
  const bool small = area.width() < 64;
  const double margin = area.width() * (small ? 0.04 : 0.08);
  const QRectF plot = area.adjusted(margin, area.height() * 0.12, -margin,
                                    -area.height() * (small ? 0.12 : 0.18));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(186, 210, 238));
  // The whole area goes down first in the light colour; the shaded part is painted over it, so the
  // order matters.
  painter.drawPath(AreaUnderCurve(plot, -Reach, Reach));
  painter.setBrush(QColor(52, 101, 164));
  painter.drawPath(AreaUnderCurve(plot, -Reach, ShadedUpTo));

  const double penWidth = small ? 1.0 : std::max(1.5, area.width() / 120.0);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(16, 38, 82), penWidth));
  QPainterPath outline = AreaUnderCurve(plot, -Reach, Reach);
  painter.drawPath(outline);
  painter.setPen(QPen(QColor(128, 0, 0), penWidth, small ? Qt::SolidLine : Qt::DashLine));
  const double mean = plot.center().x();
  painter.drawLine(QPointF(mean, plot.top()), QPointF(mean, plot.bottom()));
  painter.setPen(QPen(QColor(32, 32, 32), penWidth));
  painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
  if (!small) PaintTicks(painter, plot);
  painter.restore();
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap picture(size, size);
    picture.fill(QColor(255, 253, 240));
    QPainter painter(&picture);
    PaintNormalCurve(painter, QRectF(0, 0, size, size));
    // Painting ends before the picture is handed over, so nothing is still drawing on a pixmap
    // that the icon shares.
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

TitleArt::TitleArt(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleArt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = rect();
  painter.fillRect(area, QColor(255, 253, 240));
  painter.setPen(QColor(128, 128, 128));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without the
  // -1 the right and bottom edges would be cut off.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  PaintNormalCurve(painter, area);
}

}  // namespace lumetra
