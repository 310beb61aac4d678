#include "workspace/title.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "workspace/twips.h"
#include "workspace/window_setup.h"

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

void PaintTicks(QPainter& painter, const QRectF& plot) {
  painter.setPen(QPen(QColor(64, 64, 64), 1));
  for (int z = -3; z <= 3; ++z) {
    const double x = plot.left() + (z + Reach) / (2 * Reach) * plot.width();
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + plot.height() * 0.05));
  }
}

// A label of the title window: clicks go through to the window.
QLabel* TitleLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                   double points, bool bold, const QColor& colour) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  QFont font = label->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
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
  const bool small = area.width() < 64;
  const double margin = area.width() * (small ? 0.04 : 0.08);
  const QRectF plot = area.adjusted(margin, area.height() * 0.12, -margin,
                                    -area.height() * (small ? 0.12 : 0.18));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(186, 210, 238));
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
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  PaintNormalCurve(painter, area);
}

Title::Title(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
  SetUpWindow(*this, "Title", "Lumetra: an Intelligent Tutoring System for Statistics",
              TwipsSize(7335, 4245));

  Image1 = new TitleArt(this);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName("Image1");
  Image1->setGeometry(TwipsRect(240, 240, 3600, 2760));

  Label1 = TitleLabel(this, "Label1_1", "Lumetra", TwipsRect(4080, 480, 3015, 720), 24, true,
                      QColor(128, 0, 0));
  Label1->setFont(HeadingFont());
  Label2 = TitleLabel(this, "Label2", "Version 1.0", TwipsRect(4080, 1320, 3015, 300), 9.75, true,
                      QColor(0, 0, 128));
  const std::array<QString, 3> credits = {"By the Lumetra project",
                                          "Free software for teaching statistics",
                                          "December 2026"};
  for (int i = 0; i < 3; ++i) {
    Label3[i] = TitleLabel(this, QString("Label3_%1").arg(i), credits[i],
                           TwipsRect(240, 3240 + 255 * i, 6855, 255), 8.25, false, Qt::black);
  }
  move(TwipsPoint(800, 875));
}

void Title::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Continue();
}

void Title::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    Continue();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Title::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!continued_) emit closedWithoutClick();
}

// The greeting is shown before this window goes, so the program always has a window.
void Title::Continue() {
  if (continued_) return;
  continued_ = true;
  emit clicked();
  close();
}

}  // namespace lumetra
