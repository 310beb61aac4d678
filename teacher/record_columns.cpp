#include "teacher/record_columns.h"

#include <algorithm>
#include <numeric>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

// Smaller than this the lists are hard to read: the shared scroll bars take over.
constexpr qreal kSmallestPoints = 7.0;

int Sum(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

}  // namespace

RecordColumns::RecordColumns(QWidget* parent, const QString& name, std::span<const Column> columns,
                             const QRect& place)
    : QScrollArea(parent) {
  setObjectName(name);
  setGeometry(place);
  setFrameShape(QFrame::NoFrame);  // each list keeps its own border
  setFocusPolicy(Qt::NoFocus);     // the lists take the focus
  auto* sheet = new QWidget;
  for (const Column& column : columns) {
    auto* list = new QListWidget(sheet);
    list->setObjectName(column.Name);
    list->setAccessibleName(QCoreApplication::translate("RecordColumns", column.Holds));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(true);
    connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
      for (QListWidget* other : lists_) {
        if (other->currentRow() != row) other->setCurrentRow(row);
      }
      if (QListWidgetItem* item = list->item(row)) {
        const QRect mark = list->visualItemRect(item).translated(list->viewport()->mapTo(widget(), QPoint()));
        ensureVisible(mark.left(), mark.center().y(), 0, mark.height() / 2 + 1);
      }
    });
    lists_.push_back(list);
    designed_.push_back(Twips(column.Width));
  }
  setWidget(sheet);
  LineUp();
}

void RecordColumns::AddRow(const QStringList& texts) {
  for (std::size_t i = 0; i < lists_.size(); ++i) lists_[i]->addItem(texts.value(static_cast<int>(i)));
}

// The room a line has inside its item, as the list's style draws it.
int RecordColumns::TextMargin() const {
  const QListWidget* list = lists_.front();
  return list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

std::vector<int> RecordColumns::NeededWidths(const QFont& type) const {
  const QFontMetrics metrics(type);
  std::vector<int> widths;
  for (const QListWidget* list : lists_) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
    widths.push_back(widest + 2 * TextMargin() + 2 * list->frameWidth() + 1);
  }
  return widths;
}

// The window's type, made smaller in small steps until every list's widest line fits the room.
QFont RecordColumns::TypeThatFits(int room) const {
  QFont type = font();
  while (Sum(NeededWidths(type)) > room && type.pointSizeF() - 0.25 >= kSmallestPoints) {
    type.setPointSizeF(type.pointSizeF() - 0.25);
  }
  return type;
}

void RecordColumns::LineUp() {
  if (lists_.empty()) return;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int rows = lists_.front()->count();
  const int frame = 2 * lists_.front()->frameWidth();
  // A scroll bar one way takes room the other way: settle both in two rounds.
  bool across = false, down = false;
  QFont type;
  std::vector<int> widths;
  int rowHeight = 0;
  for (int round = 0; round < 2; ++round) {
    const int room = width() - (down ? bar : 0);
    type = TypeThatFits(room);
    widths = NeededWidths(type);
    rowHeight = QFontMetrics(type).height() + 2;
    across = Sum(widths) > room;
    down = rows * rowHeight + frame > height() - (across ? bar : 0);
  }
  // Room to spare goes to the lists as the designed widths share it.
  const int room = width() - (down ? bar : 0);
  const int spare = std::max(0, room - Sum(widths));
  const int designed = std::max(1, Sum(designed_));
  int given = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int share = i + 1 == widths.size() ? spare - given : spare * designed_[i] / designed;
    widths[i] += share;
    given += share;
  }
  const int sheetHeight = std::max(rows * rowHeight + frame, height() - (across ? bar : 0));
  int left = 0;
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    QListWidget* list = lists_[i];
    list->setFont(type);
    for (int r = 0; r < list->count(); ++r) list->item(r)->setSizeHint(QSize(widths[i] - frame, rowHeight));
    list->setGeometry(left, 0, widths[i], sheetHeight);
    left += widths[i];
  }
  widget()->resize(left, sheetHeight);
}

}  // namespace lumetra
