/*
 * Makes text fit by trial: change one step, measure again, and stop at the first fit or at the
 * limit.
 */
#include "widgets/controls/fit_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace lumetra {

namespace {

bool Overflows(const QLabel* label) {
  // A wrapped label is judged by height, which widening can cure too by saving lines.
  if (label->wordWrap()) return label->heightForWidth(label->width()) > label->height();
  return label->sizeHint().width() > label->width();
}

}  // namespace

void FitLabel(QLabel* label, QSize room, qreal smallestPoints) {
  while (Overflows(label) && label->width() < room.width()) {
    label->resize(label->width() + 1, label->height());
  }
  while (Overflows(label) && label->height() < room.height()) {
    label->resize(label->width(), label->height() + 1);
  }
  QFont font = label->font();
  // Tested before the step, so no step goes below the limit: 8 points with a limit of 7.5 gives
  // 7.75, 7.5, then stops, even if the text still overflows.
  while (Overflows(label) && font.pointSizeF() - 0.25 >= smallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
  }
}

QFont FittedFont(QFont font, const std::function<int(const QFontMetrics&)>& width, int room,
                 qreal smallestPoints) {
  while (width(QFontMetrics(font)) > room && font.pointSizeF() - 0.25 >= smallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  return font;
}

}  // namespace lumetra
