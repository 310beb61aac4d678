#pragma once

#include <array>

#include <QFont>
#include <QIcon>
#include <QWidget>

class QLabel;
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

// The first window of a run: the program's name, version and credits beside the title artwork.
// A click anywhere on it (or Enter or Space) closes it and asks for the greeting.
class Title : public QWidget {
  Q_OBJECT

 public:
  explicit Title(QWidget* parent = nullptr);

  QLabel* Label1;  // element 1 of its control array: the program's name
  QLabel* Label2;
  std::array<QLabel*, 3> Label3{};  // the credits
  TitleArt* Image1;

 signals:
  // The window was clicked and has closed: the greeting comes next.
  void clicked();
  // The window was closed by its close box without a click: the run ends.
  void closedWithoutClick();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Continue();

  bool continued_ = false;
};

}  // namespace lumetra
