/*
 * Makes text fit the space it has by trying the least harmful change first. A label grows wider,
 * then taller, and then its font shrinks; a list keeps its size and only its font shrinks. Fonts
 * go down in quarter points and stop at the smallest size allowed, so text can still be too wide
 * at the end.
 */
#include "widgets/fit_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <algorithm>

namespace lumetra {

namespace {

// A wrapping label is judged by the height its text needs at the present width, a single-line one
// by its width alone.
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
  // Testing the next size before taking it keeps the font from passing the limit: from 8 with a
  // limit of 7.5 it goes to 7.75, then 7.5, and stops.
  while (Overflows(label) && font.pointSizeF() - 0.25 >= smallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
  }
}

// The caller supplies the measuring function, which is asked again at every size tried.
QFont FittedFont(QFont font, const std::function<int(const QFontMetrics&)>& width, int room,
                 qreal smallestPoints) {
  while (width(QFontMetrics(font)) > room && font.pointSizeF() - 0.25 >= smallestPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  return font;
}

void FitListText(QListWidget* list, qreal smallestPoints) {
  const auto widest = [list](const QFontMetrics& metrics) {
    int width = 0;
    for (int i = 0; i < list->count(); ++i) {
      width = std::max(width, metrics.horizontalAdvance(list->item(i)->text()));
    }
    return width;
  };
  // The room a line has: the list's inside, less the margins of an item and, when the lines
  // are more than the list shows, the vertical scroll bar.
  int room = list->contentsRect().width() - 2 * list->spacing() - 6;
  // An estimate of the height of all lines: 20 lines in a font 14 high count as 320, so a list 300
  // high gives up room for the scroll bar.
  const int rows = list->count() * std::max(1, QFontMetrics(list->font()).height() + 2);
  if (rows > list->contentsRect().height()) {
    room -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  }
  const QFont font = FittedFont(list->font(), widest, room, smallestPoints);
  list->setFont(font);
  list->setTextElideMode(Qt::ElideNone);
  // Lines are not shortened with dots, so the horizontal bar appears when the widest one is still
  // too long.
  list->setHorizontalScrollBarPolicy(widest(QFontMetrics(font)) > room ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
}

}  // namespace lumetra
