/*
 * Figures are drawn into an off-screen image, and the widget's own painting copies from that
 * image. A drawing method turns scale coordinates into widget pixels, captures them with the
 * present colours in a closure and passes it to Paint, which runs it at once and keeps it for
 * replay. FollowPixelRatio replays the kept closures when the device pixel ratio changes, while a
 * change of size goes through MakeImage, which starts an empty picture. Colours, fill style, font
 * and draw mode therefore have to be set before the figure they are meant for.
 */
#include "widgets/drawing/drawing_surface.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

// Transparent leaves the switch and gives a brush of style NoBrush, which Box tests for to skip
// its fill.
QBrush FillBrush(DrawingSurface::FillStyle style, const QColor& colour) {
  switch (style) {
    case DrawingSurface::FillStyle::Solid:
      return QBrush(colour);
    case DrawingSurface::FillStyle::UpwardDiagonal:
      return QBrush(colour, Qt::BDiagPattern);
    case DrawingSurface::FillStyle::Transparent:
      break;
  }
  return Qt::NoBrush;
}

}  // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
  // Qt no longer erases the widget before paintEvent, so paintEvent must cover the whole exposed
  // area; the image it copies has no alpha channel and does so.
  setAttribute(Qt::WA_OpaquePaintEvent);
  MakeImage();
}

void DrawingSurface::SetScale(double width, double height) {
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes; the
  // old scale then stays.
  if (!(width > 0.0) || !(height > 0.0)) return;
  // From now on MakeImage leaves the scale alone, so a resize stretches the units instead of
  // adding more of them. Figures already drawn are held in pixels and do not move.
  customScale_ = true;
  scaleWidth_ = width;
  scaleHeight_ = height;
}

void DrawingSurface::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  Clear();
}

void DrawingSurface::SetCurrentPosition(double x, double y) {
  currentX_ = x;
  currentY_ = y;
}

void DrawingSurface::ResizeArea(const QSize& size) {
  resize(size);
  // A visible widget has had its resizeEvent inside resize() and the sizes already agree. A hidden
  // one gets that event when it is shown, so the image is made here and can be drawn on before
  // then.
  if (image_.size() != size * devicePixelRatioF()) MakeImage();
}

void DrawingSurface::MakeImage() {
  const qreal ratio = devicePixelRatioF();
  // At least one pixel each way, because an empty QImage is null and cannot be painted on. An area
  // of 300 by 200 at ratio 1.5 gives 450 by 300.
  const QSize pixels = QSize(std::max(1, width()), std::max(1, height())) * ratio;
  image_ = QImage(pixels, QImage::Format_RGB32);
  // With the ratio set, a painter on the image works in widget pixels, so the figures need no
  // factor of their own.
  image_.setDevicePixelRatio(ratio);
  if (!customScale_) {
    scaleWidth_ = TwipsOfPixels(width());
    scaleHeight_ = TwipsOfPixels(height());
  }
  Clear();
}

QPointF DrawingSurface::ToPixels(double x, double y) const {
  // A scale of zero maps to 0 instead of dividing by it. With 400 pixels for 6000 units, x = 1500
  // lands at pixel 100.
  const double sx = scaleWidth_ > 0.0 ? width() / scaleWidth_ : 0.0;
  const double sy = scaleHeight_ > 0.0 ? height() / scaleHeight_ : 0.0;
  return {x * sx, y * sy};
}

// The pixels from one corner to the other, both included, as the picture box fills them.
QRectF DrawingSurface::PixelBox(double x1, double y1, double x2, double y2) const {
  const QPointF a = ToPixels(x1, y1);
  const QPointF b = ToPixels(x2, y2);
  const double left = std::floor(std::min(a.x(), b.x()));
  const double top = std::floor(std::min(a.y(), b.y()));
  const double right = std::floor(std::max(a.x(), b.x()));
  const double bottom = std::floor(std::max(a.y(), b.y()));
  // The added 1 includes the last pixel: corners at 3.2 and 10.7 give left 3 and width 8, pixels 3
  // to 10.
  return {left, top, right - left + 1.0, bottom - top + 1.0};
}

void DrawingSurface::Apply(QPainter& painter, const Drawn& figure) {
  // Set for each figure because a replay sends many through one painter. For the same reason a
  // closure must set whatever pen, brush or font it uses.
  painter.setCompositionMode(figure.Mode == DrawMode::NotXorPen
                                 ? QPainter::RasterOp_NotSourceXorDestination
                                 : QPainter::CompositionMode_SourceOver);
  figure.Draw(painter);
}

// Draws into the image and remembers the figure. A demonstration that draws on for long without
// clearing is not remembered past a limit; its picture is then scaled to a new ratio instead.
void DrawingSurface::Paint(std::function<void(QPainter&)> draw) {
  constexpr std::size_t kMostRemembered = 20000;
  Drawn figure{drawMode_, std::move(draw)};
  QPainter painter(&image_);
  Apply(painter, figure);
  painter.end();
  if (drawnComplete_ && drawn_.size() < kMostRemembered) {
    drawn_.push_back(std::move(figure));
  } else {
    // The whole list goes, since replaying part of it would give a wrong picture. The flag stays
    // false until Clear, so later figures are painted but not kept.
    drawnComplete_ = false;
    drawn_.clear();
  }
  update();
}

void DrawingSurface::Clear() {
  image_.fill(backColor_);
  drawn_.clear();
  drawnComplete_ = true;
  currentX_ = 0.0;
  currentY_ = 0.0;
  update();
}

// On a screen of another device pixel ratio the picture is drawn again at that ratio, so it stays
// sharp: the figures since the last Clear, or the old picture scaled when they were too many.
void DrawingSurface::FollowPixelRatio() {
  const qreal ratio = devicePixelRatioF();
  if (qFuzzyCompare(image_.devicePixelRatio(), ratio)) return;
  const QImage old = image_;
  // Unlike MakeImage, this keeps the scale, the current position and the remembered figures.
  image_ = QImage(QSize(std::max(1, width()), std::max(1, height())) * ratio,
                  QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(backColor_);
  QPainter painter(&image_);
  if (drawnComplete_) {
    // Replayed in drawing order: later figures cover earlier ones, and not-xor results depend on
    // what lies beneath.
    for (const Drawn& figure : drawn_) Apply(painter, figure);
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, std::max(1, width()), std::max(1, height())), old);
  }
  painter.end();
  update();
}

bool DrawingSurface::event(QEvent* event) {
  // Qt tells the widgets of a window that moved to another screen this way.
  if (event->type() == QEvent::ScreenChangeInternal) FollowPixelRatio();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) FollowPixelRatio();
#endif
  return QWidget::event(event);
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) {
  const QPointF a = ToPixels(x1, y1);
  const QPointF b = ToPixels(x2, y2);
  Paint([a, b, pen = foreColor_](QPainter& painter) {
    painter.setPen(QPen(pen, 1.0));
    // The half pixel puts the one-pixel pen on pixel centres: 10.7 becomes 10.5, which fills pixel
    // 10.
    painter.drawLine(QPointF(std::floor(a.x()) + 0.5, std::floor(a.y()) + 0.5),
                     QPointF(std::floor(b.x()) + 0.5, std::floor(b.y()) + 0.5));
  });
  SetCurrentPosition(x2, y2);
}

void DrawingSurface::Box(double x1, double y1, double x2, double y2) {
  const QRectF box = PixelBox(x1, y1, x2, y2);
  Paint([box, pen = foreColor_, brush = FillBrush(fillStyle_, fillColor_)](QPainter& painter) {
    if (brush.style() != Qt::NoBrush) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(brush);
      // The fill stops one pixel inside the outline. In not-xor mode a pixel painted by both would
      // be combined twice.
      painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
    painter.setPen(QPen(pen, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  });
  SetCurrentPosition(x2, y2);
}

void DrawingSurface::FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) {
  const QRectF box = PixelBox(x1, y1, x2, y2);
  Paint([box, colour](QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(box);
  });
  SetCurrentPosition(x2, y2);
}

// The radius is measured along x. An aspect below 1 flattens the ellipse under it; above 1 the
// radius is its half height and the width shrinks.
void DrawingSurface::Ellipse(double x, double y, double radius, double aspect) {
  if (!(radius > 0.0) || !(aspect > 0.0) || !std::isfinite(aspect)) return;
  const QPointF centre = ToPixels(x, y);
  // The radius becomes pixels through the x scale alone, and the height follows from it, so
  // unequal axis scales do not distort the aspect. A reach of 40 gives radii 40 and 20 at aspect
  // 0.5, and 20 and 40 at aspect 2.
  const double reach = ToPixels(x + radius, y).x() - centre.x();
  const double rx = aspect > 1.0 ? reach / aspect : reach;
  const double ry = rx * aspect;
  Paint([centre, rx, ry, pen = foreColor_,
         brush = FillBrush(fillStyle_, fillColor_)](QPainter& painter) {
    painter.setPen(QPen(pen, 1.0));
    painter.setBrush(brush);
    painter.drawEllipse(QPointF(std::floor(centre.x()) + 0.5, std::floor(centre.y()) + 0.5), rx,
                        ry);
  });
  SetCurrentPosition(x, y);
}

void DrawingSurface::Print(const QString& text) {
  const QFontMetricsF metrics(textFont_);
  const QPointF at = ToPixels(currentX_, currentY_);
  Paint([baseline = QPointF(at.x(), at.y() + metrics.ascent()), text, pen = foreColor_,
         font = textFont_](QPainter& painter) {
    painter.setPen(pen);
    painter.setFont(font);
    painter.drawText(baseline, text);
  });
  // Turns the line height from pixels back into scale units: 20 pixels at 15 units each move the
  // position down by 300.
  const double unitsPerPixel = height() > 0 ? scaleHeight_ / height() : 0.0;
  SetCurrentPosition(0.0, currentY_ + metrics.height() * unitsPerPixel);
}

QColor DrawingSurface::ColourAt(double x, double y) const {
  const QPointF at = ToPixels(x, y) * image_.devicePixelRatio();
  // Clamped before the cast, as converting a double beyond the range of int is undefined. A
  // negative point still ends at -1, outside the image.
  const int px = static_cast<int>(std::floor(std::clamp(at.x(), -1.0, 1e6)));
  const int py = static_cast<int>(std::floor(std::clamp(at.y(), -1.0, 1e6)));
  if (!image_.valid(px, py)) return backColor_;
  return image_.pixelColor(px, py);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
  FollowPixelRatio();  // however the ratio changed, the picture is painted at the new one
  QPainter painter(this);
  // The source rectangle is counted in image pixels, hence the ratio; the target is in widget
  // pixels.
  painter.drawImage(event->rect(), image_,
                    QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                           QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

void DrawingSurface::resizeEvent(QResizeEvent*) {
  if (image_.size() != size() * devicePixelRatioF()) MakeImage();
}

}  // namespace lumetra
