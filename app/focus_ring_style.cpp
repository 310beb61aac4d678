/*
 * Adds a focus ring on top of what the platform's style paints. Both draw overrides call the base
 * class first, since a ring drawn earlier would be painted over, then give DrawRing the control's
 * rectangle and palette colour. RingColour settles black or white by comparing two results of
 * ContrastRatio.
 */
#include "app/focus_ring_style.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// Undoes the sRGB curve of each channel before weighting; the weights add up to 1, so white gives
// 1 and black 0.
double Luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // Larger over smaller, so the arguments' order does not matter: black and white give 1.05 / 0.05
  // = 21, equal colours 1.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A tie goes to black.
QColor FocusRingStyle::RingColour(const QColor& face) {
  return ContrastRatio(face, Qt::black) >= ContrastRatio(face, Qt::white) ? QColor(Qt::black)
                                                                           : QColor(Qt::white);
}

namespace {

// Two pixels wide, `inset` pixels inside the edge.
void DrawRing(QPainter& painter, const QRect& around, const QColor& face, int inset = 2) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(FocusRingStyle::RingColour(face), 2));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on this line: inset 2 covers 1 to 3 pixels from the edge, inset 1 covers 0
  // to 2.
  painter.drawRect(QRectF(around).adjusted(inset, inset, -inset, -inset));
  painter.restore();
}

}  // namespace

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (!option->state.testFlag(State_HasFocus)) return;
  if (element == CE_PushButton || element == CE_RadioButton || element == CE_CheckBox) {
    DrawRing(*painter, option->rect, option->palette.color(QPalette::Button));
  }
  // Over the frame of a text area or a list (its text covers what lies inside the frame).
  if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
    DrawRing(*painter, option->rect, option->palette.color(QPalette::Base), 1);
  }
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ScrollBar && option->state.testFlag(State_HasFocus)) {
    DrawRing(*painter, option->rect, option->palette.color(QPalette::Button));
  }
}

}  // namespace lumetra
