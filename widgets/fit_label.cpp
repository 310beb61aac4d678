#include "widgets/fit_label.h"

#include <QLabel>

namespace lumetra {

namespace {

bool Overflows(const QLabel* label) {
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
  while (Overflows(label) && font.pointSizeF() - 0.25 >= smallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
  }
}

}  // namespace lumetra
