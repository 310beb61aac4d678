#pragma once

#include <QProxyStyle>

namespace lumetra {

// The program's style: the platform's, with a keyboard focus that shows on every background of
// the program (the teal lessons, the red and violet tools). A focused button, option or check box
// gets a ring two pixels wide inside its edge, black on the light button face (far above 3:1
// against the face, the teal and the red), white where the control itself is dark. A focused text
// area or list (a lesson page, an empty list) and a focused scroll bar get the same ring, which
// the platform's style draws on neither.
class FocusRingStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  // The colour of the ring on a control whose face has this colour.
  static QColor RingColour(const QColor& face);
};

// Contrast of two colours, 1 to 21, as accessibility rules measure it.
double ContrastRatio(const QColor& first, const QColor& second);

}  // namespace lumetra
