/*
 * Keeps a two-column grid that is filled from and read back as blank-separated tokens, and takes
 * typing itself instead of through cell editors. Its own calls count rows from 1, with 0 for the
 * heading, while the table beneath counts from 0. Fill, Clean and SetCellText write through
 * SetText, which adds missing rows; every change of text ends in FitColumns. The flag fresh_
 * decides whether the next key replaces the current cell's text or extends it.
 */
#include "teacher/problem_grid.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>
#include <QStyle>

#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

constexpr int kRowHeight = 240;
constexpr int kColumns = 2;
// Smaller than this a cell is hard to read: the scroll bar takes over.
constexpr qreal kSmallestPoints = 7.0;

QTableWidgetItem* NewCell() {
  auto* cell = new QTableWidgetItem;
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

}  // namespace

ProblemGrid::ProblemGrid(int rows, QWidget* parent) : QTableWidget(0, kColumns, parent) {
  for (int column = 0; column < kColumns; ++column) setHorizontalHeaderItem(column, new QTableWidgetItem);
  horizontalHeader()->setFixedHeight(Twips(kRowHeight));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(Twips(kRowHeight));
  verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);  // the arrows move between the cells, Tab goes on to the next control
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EnsureRows(rows);
  setCurrentCell(0, 0);
  // Both signals are needed: a click on the cell that is already current does not change the
  // current cell, and a move by arrow key is no click.
  connect(this, &QTableWidget::cellClicked, this, [this] { fresh_ = true; });
  connect(this, &QTableWidget::currentCellChanged, this, [this] { fresh_ = true; });
}

// Gives each added cell an item, which SetText and Type rely on when they use item() without a
// null check.
void ProblemGrid::EnsureRows(int tableRows) {
  while (rowCount() < tableRows) {
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < kColumns; ++column) setItem(row, column, NewCell());
  }
}

QString ProblemGrid::CellText(int row, int column) const {
  if (column < 0 || column >= kColumns || row < 0) return {};
  if (row == 0) return horizontalHeaderItem(column)->text();
  const QTableWidgetItem* cell = item(row - 1, column);
  return cell == nullptr ? QString() : cell->text();
}

void ProblemGrid::SetCellText(int row, int column, const QString& text) {
  SetText(row, column, text);
  FitColumns();
}

void ProblemGrid::SetText(int row, int column, const QString& text) {
  if (column < 0 || column >= kColumns || row < 0) return;
  if (row == 0) {
    horizontalHeaderItem(column)->setText(text);
    return;
  }
  EnsureRows(row);
  item(row - 1, column)->setText(text);
}

void ProblemGrid::Clean() {
  // The bound includes rowCount(), since the last table row has that number here; SetText
  // therefore adds no rows.
  for (int row = 0; row <= rowCount(); ++row) {
    for (int column = 0; column < kColumns; ++column) SetText(row, column, QString());
  }
  fresh_ = true;
  FitColumns();
}

void ProblemGrid::Fill(const QString& tokens) {
  const QStringList parts = tokens.split(' ', Qt::SkipEmptyParts);
  // Token i = 3 lands in row 2, column 1. Cells past the last token keep their text, so a longer
  // earlier filling shows through unless Clean ran first.
  for (int i = 0; i < parts.size(); ++i) SetText(1 + i / kColumns, i % kColumns, parts[i]);
  FitColumns();
}

QString ProblemGrid::Tokens() const {
  QStringList parts;
  for (int row = 1; row <= rowCount(); ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const QString text = CellText(row, column).trimmed();
      if (!text.isEmpty()) parts << text;
    }
  }
  return parts.join(' ');
}

// Tokens drops empty cells, so a half-filled row would shift all later pairs: "A", empty, "B", "2"
// becomes "A B 2", which Fill shows as A with B.
int ProblemGrid::HalfFilledRow() const {
  for (int row = 1; row <= rowCount(); ++row) {
    const bool first = !CellText(row, 0).trimmed().isEmpty();
    const bool second = !CellText(row, 1).trimmed().isEmpty();
    if (first != second) return row;
  }
  return 0;
}

// The width a column's widest text needs in a type, with the cell's margins and its grid line.
int ProblemGrid::Needed(int column, const QFont& type) const {
  const QFontMetrics metrics(type);
  int widest = 0;
  for (int row = 1; row <= rowCount(); ++row) widest = std::max(widest, metrics.horizontalAdvance(CellText(row, column)));
  return widest + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
}

void ProblemGrid::FitColumns() {
  const int rowsHeight = horizontalHeader()->height() + rowCount() * Twips(kRowHeight);
  const bool scrolls = rowsHeight > height() - 2 * frameWidth();
  const int room = width() - 2 * frameWidth() - (scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
  // Starts from the parent's type, not the grid's own, so that a type shrunk for long texts grows
  // back once they are gone.
  QFont type = parentWidget() != nullptr ? parentWidget()->font() : font();
  while (Needed(0, type) + Needed(1, type) > room && type.pointSizeF() - 0.25 >= kSmallestPoints) {
    type.setPointSizeF(type.pointSizeF() - 0.25);
  }
  if (font() != type) setFont(type);
  // With room 300 and needs of 80 and 130, the shares 200 and 100 leave the second column short,
  // so it gets 130 and the first 170.
  int first = std::max(Needed(0, type), room * 2 / 3);
  int second = room - first;
  if (second < Needed(1, type)) {
    second = Needed(1, type);
    first = std::max(Needed(0, type), room - second);
  }
  setColumnWidth(0, first);
  setColumnWidth(1, second);
  setHorizontalScrollBarPolicy(first + second > room ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Here row counts from 0, as the table does. Typing in the last row adds an empty one below.
void ProblemGrid::Type(QChar key) {
  const int row = currentRow();
  const int column = currentColumn();
  if (row < 0 || column < 0) return;
  QTableWidgetItem* cell = item(row, column);
  cell->setText(fresh_ ? QString(key) : cell->text() + key);
  fresh_ = false;
  if (row == rowCount() - 1) EnsureRows(rowCount() + 1);
  FitColumns();
}

// Enter ends the input and Backspace takes back the last character; printable keys type, the
// arrows move as in any grid.
void ProblemGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    EndInput();
    event->accept();
    return;
  }
  QTableWidgetItem* cell = currentItem();
  if (event->key() == Qt::Key_Backspace && cell != nullptr) {
    cell->setText(cell->text().chopped(cell->text().isEmpty() ? 0 : 1));
    // The next key extends what is left instead of replacing it.
    fresh_ = false;
    FitColumns();
    event->accept();
    return;
  }
  const QString text = event->text();
  // The empty check matters because all_of is true for an empty text, as modifier keys give.
  const bool printable = !text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
                         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  if (!printable) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  for (const QChar key : text) Type(key);
  event->accept();
}

}  // namespace lumetra
