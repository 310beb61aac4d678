#include "app/focus_ring_style.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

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
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor FocusRingStyle::RingColour(const QColor& face) {
  return ContrastRatio(face, Qt::black) >= ContrastRatio(face, Qt::white) ? QColor(Qt::black)
                                                                           : QColor(Qt::white);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const bool ringed = element == CE_PushButton || element == CE_RadioButton || element == CE_CheckBox;
  if (!ringed || !option->state.testFlag(State_HasFocus)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(RingColour(option->palette.color(QPalette::Button)), 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
  painter->restore();
}

}  // namespace lumetra
