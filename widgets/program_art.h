#pragma once

#include <QFont>
#include <QIcon>
#include <QWidget>

class QPainter;
class QRectF;

namespace lumetra {

// The heading face of the start-up windows: 24-point bold serif.
QFont HeadingFont();

// Draws a normal curve over its axis into area: the part below one standard deviation above the
// mean shaded, the mean marked. Vectors only, so it looks right at any size; a small area (an
// icon) leaves out the ticks.
void PaintNormalCurve(QPainter& painter, const QRectF& area);

// The program's icon: the normal curve at the usual icon sizes.
QIcon ProgramIcon();

// The title artwork: the normal curve on a light panel.
class TitleArt : public QWidget {
  Q_OBJECT

 public:
  explicit TitleArt(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lumetra
