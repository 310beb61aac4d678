#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace lumetra {

// A picture box the lessons draw on. Everything drawn goes into a persistent image, so a window
// that is covered and uncovered shows its picture again; the image is kept at the screen's
// device pixel ratio, so it stays crisp on high-DPI screens. What was drawn since the last Clear
// is remembered, so that on a screen of another ratio the picture is drawn again at that ratio.
//
// Coordinates are in the surface's scale: twips of the inner area unless SetScale chose other
// units; y grows downwards. Figures take the fore colour for their outline; boxes and ellipses
// are filled by the fill style with the fill colour. In the not-xor draw mode a figure drawn twice
// restores what was under it.
class DrawingSurface : public QWidget {
  Q_OBJECT

 public:
  enum class FillStyle { Solid, Transparent, UpwardDiagonal };
  enum class DrawMode { CopyPen, NotXorPen };

  explicit DrawingSurface(QWidget* parent = nullptr);

  // The inner width and height in the current scale (twips until SetScale).
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  // Custom units: the inner area is this many units wide and high.
  void SetScale(double width, double height);

  void SetBackColor(const QColor& colour);
  QColor BackColor() const { return backColor_; }
  void SetForeColor(const QColor& colour) { foreColor_ = colour; }
  QColor ForeColor() const { return foreColor_; }
  void SetFillColor(const QColor& colour) { fillColor_ = colour; }
  void SetFillStyle(FillStyle style) { fillStyle_ = style; }
  void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
  void SetTextFont(const QFont& font) { textFont_ = font; }

  // The current position, where the next text goes.
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentPosition(double x, double y);

  // Fills the whole area with the back colour; the current position goes back to 0, 0.
  void Clear();
  // A line in the fore colour; the current position moves to its end.
  void Line(double x1, double y1, double x2, double y2);
  // A rectangle between the corners: outlined in the fore colour, filled by the fill style.
  void Box(double x1, double y1, double x2, double y2);
  // A rectangle between the corners filled with the colour, outline included.
  void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour);
  // An ellipse around the centre: radius is half its width; aspect is its height / width.
  void Ellipse(double x, double y, double radius, double aspect = 1.0);
  // Text in the fore colour with its top left at the current position, which then moves to the
  // start of the next line.
  void Print(const QString& text);

  // What is drawn, at the device pixel ratio.
  const QImage& Image() const { return image_; }
  // The colour at a point of the scale (the back colour outside the area).
  QColor ColourAt(double x, double y) const;

  // Changes the size, keeping the scale in twips; what was drawn is cleared.
  void ResizeArea(const QSize& size);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One figure as drawn, in the widget's own pixels, with the draw mode it was drawn in.
  struct Drawn {
    DrawMode Mode;
    std::function<void(QPainter&)> Draw;
  };

  QPointF ToPixels(double x, double y) const;
  QRectF PixelBox(double x1, double y1, double x2, double y2) const;
  void MakeImage();
  void Paint(std::function<void(QPainter&)> draw);
  static void Apply(QPainter& painter, const Drawn& figure);
  void FollowPixelRatio();

  QImage image_;
  std::vector<Drawn> drawn_;  // since the last Clear; emptied when it grows too long
  bool drawnComplete_ = true;
  bool customScale_ = false;
  double scaleWidth_ = 0.0;
  double scaleHeight_ = 0.0;
  QColor backColor_{Qt::white};
  QColor foreColor_{Qt::black};
  QColor fillColor_{Qt::black};
  FillStyle fillStyle_ = FillStyle::Transparent;
  DrawMode drawMode_ = DrawMode::CopyPen;
  QFont textFont_;
  double currentX_ = 0.0;
  double currentY_ = 0.0;
};

}  // namespace lumetra
