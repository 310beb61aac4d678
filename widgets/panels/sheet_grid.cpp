#include "widgets/panels/sheet_grid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <algorithm>

#include "widgets/controls/language.h"
#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

constexpr int RowHeight = 240;
const QChar CarriageReturn('\r');

// The text a key press types into a cell: printable text only. Control characters and keys held
// with Ctrl, Alt or Meta type nothing, so the arrows, Tab, shortcuts and menu letters still work.
QString TypedText(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  QString text = event.text();
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return {};
  }
  return text;
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A number as a student writes one in a list: sign, digits with a point or a comma, exponent.
bool IsNumberText(const QString& token) {
  static const QRegularExpression number(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)");
  return number.match(token).hasMatch();
}

// The numbers of a list such as "217 216 215" or one number a line; empty when the text is no such
// list (one number only, a word among them, or a block of several cells a row and several rows).
QStringList NumberList(const QString& text) {
  static const QRegularExpression rowBreak("[\r\n]");
  static const QRegularExpression blanks("\\s+");
  const QString trimmed = text.trimmed();
  if (trimmed.contains('\t') && trimmed.contains(rowBreak)) return {};
  const QStringList tokens = trimmed.split(blanks, Qt::SkipEmptyParts);
  if (tokens.size() < 2) return {};
  for (const QString& token : tokens) {
    if (!IsNumberText(token)) return {};
  }
  return tokens;
}

}  // namespace

// The grid as the sheet arithmetic sees it: numbers with a point, shown in the user's language.
class SheetGrid::Cells final : public SheetCells {
 public:
  explicit Cells(SheetGrid& grid) : grid_(grid) {}
  std::string Cell(int row, int column) const override { return TypedNumber(grid_.CellText(row, column)); }
  void SetCell(int row, int column, const std::string& text) override {
    grid_.SetCellText(row, column, LocalNumber(text));
  }

 private:
  SheetGrid& grid_;
};

SheetGrid::SheetGrid(const SheetShape& shape, QWidget* parent)
    : QTableWidget(shape.SummaryRow, SheetColumns, parent), shape_(shape), arithmetic_(shape) {
  QStringList letters;
  for (int column = 0; column < SheetColumns; ++column) letters << QString(QChar('A' + column));
  setHorizontalHeaderLabels(letters);
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setFixedHeight(Twips(RowHeight));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(Twips(RowHeight));
  verticalHeader()->setDefaultSectionSize(Twips(RowHeight));
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < SheetColumns; ++column) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      setItem(row, column, item);
    }
  }
  setEditTriggers(NoEditTriggers);
  // The arrow keys move between the cells; Tab leaves the grid for the formula line.
  setTabKeyNavigation(false);
  setSelectionMode(ContiguousSelection);
  setWordWrap(false);
  SetDropsTaken(true);
  setCurrentCell(0, 0);
  connect(this, &QTableWidget::cellClicked, this, &SheetGrid::CellClicked);
  // Moving to another cell, by the keyboard or otherwise, finishes the entry.
  connect(this, &QTableWidget::currentCellChanged, this, [this] { FinishEntry(); });
}

QString SheetGrid::CellText(int row, int column) const {
  if (column < 0 || column >= SheetColumns) return {};
  if (row == 0) return horizontalHeaderItem(column)->text();
  const QTableWidgetItem* cell = item(row - 1, column);
  return cell == nullptr ? QString() : cell->text();
}

void SheetGrid::SetCellText(int row, int column, const QString& text) {
  if (QTableWidgetItem* cell = item(row - 1, column)) cell->setText(text);
}

int SheetGrid::CurrentRow() const { return currentRow() < 0 ? 0 : currentRow() + 1; }

void SheetGrid::SetCurrentCell(int row, int column) { setCurrentCell(row - 1, column); }

void SheetGrid::BeginEntry(const QString& start) {
  entryStart_ = CellText(CurrentRow(), currentColumn());
  EntryBuffer_ = start;
  NewEntry_ = false;
}

void SheetGrid::Type(const QString& text) {
  if (NewEntry_) BeginEntry(QString());
  EntryBuffer_ += text;
  SetCellText(CurrentRow(), currentColumn(), EntryBuffer_);
}

// On a finished cell Backspace goes on editing its text, as if the entry had been left open.
void SheetGrid::EraseBack() {
  if (NewEntry_) BeginEntry(CellText(CurrentRow(), currentColumn()));
  EntryBuffer_.chop(1);
  SetCellText(CurrentRow(), currentColumn(), EntryBuffer_);
}

void SheetGrid::FinishEntry() { NewEntry_ = true; }

void SheetGrid::CancelEntry() {
  if (NewEntry_) return;
  SetCellText(CurrentRow(), currentColumn(), entryStart_);
  NewEntry_ = true;
}

void SheetGrid::MoveDown(int rows) {
  const int row = std::clamp(currentRow() + rows, 0, rowCount() - 1);
  if (row != currentRow()) setCurrentCell(row, currentColumn());
}

// Escape cancels an entry under way rather than closing the window.
bool SheetGrid::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && !NewEntry_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    event->accept();
    return true;
  }
  return QTableWidget::event(event);
}

// The keys that edit the current cell; the others (arrows, Tab, Home, ...) finish the entry and
// do what they do in any table.
bool SheetGrid::EditKey(const QKeyEvent& event) {
  const int key = event.key();
  if (IsEnter(key)) {
    FinishEntry();
    MoveDown(event.modifiers() & Qt::ShiftModifier ? -1 : 1);
  } else if (key == Qt::Key_Escape && !NewEntry_) {
    CancelEntry();
  } else if (key == Qt::Key_Backspace) {
    EraseBack();
  } else if (key == Qt::Key_Delete) {
    FinishEntry();
    CleanSelection();
  } else if (const QString typed = TypedText(event); !typed.isEmpty()) {
    Type(typed);
  } else {
    return false;
  }
  return true;
}

void SheetGrid::keyPressEvent(QKeyEvent* event) {
  if (currentRow() >= 0 && currentColumn() >= 0 && EditKey(*event)) {
    event->accept();
    return;
  }
  FinishEntry();
  QTableWidget::keyPressEvent(event);
}

void SheetGrid::focusOutEvent(QFocusEvent* event) {
  FinishEntry();
  QTableWidget::focusOutEvent(event);
}

void SheetGrid::CellClicked(int tableRow, int column) {
  FinishEntry();
  if (tableRow + 1 != shape_.SummaryRow) return;
  Cells cells(*this);
  arithmetic_.SummaryClicked(cells, column);
  emit summaryClicked(column);
}

SheetGrid::Block SheetGrid::SelectedBlock() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return {currentRow(), currentColumn(), currentRow(), currentColumn()};
  const QTableWidgetSelectionRange& range = ranges.first();
  return {range.topRow(), range.leftColumn(), range.bottomRow(), range.rightColumn()};
}

QString SheetGrid::BlockText() const {
  const Block block = SelectedBlock();
  if (block.Top < 0 || block.Left < 0) return {};
  QStringList rows;
  for (int row = block.Top; row <= block.Bottom; ++row) {
    QStringList cells;
    for (int column = block.Left; column <= block.Right; ++column) cells << item(row, column)->text();
    rows << cells.join('\t');
  }
  return rows.join(CarriageReturn);
}

void SheetGrid::SetBlockText(const QString& text) {
  Block block = SelectedBlock();
  if (block.Top < 0 || block.Left < 0) return;
  if (block.Top == block.Bottom && block.Left == block.Right) {
    block.Bottom = rowCount() - 1;
    block.Right = columnCount() - 1;
  }
  static const QRegularExpression rowBreak("\r\n|\r|\n");
  QStringList rows = text.split(rowBreak);
  if (rows.size() > 1 && rows.last().isEmpty()) rows.removeLast();  // a copied block's last break
  for (int row = block.Top; row <= block.Bottom && row - block.Top < rows.size(); ++row) {
    const QStringList cells = rows[row - block.Top].split('\t');
    for (int column = block.Left; column <= block.Right && column - block.Left < cells.size(); ++column) {
      item(row, column)->setText(cells[column - block.Left]);
    }
  }
}

void SheetGrid::PasteText(const QString& text) {
  FinishEntry();
  const QStringList numbers = NumberList(text);
  const Block block = SelectedBlock();
  if (numbers.isEmpty() || block.Top < 0 || block.Left < 0) SetBlockText(text);
  else FillColumn(block.Top + 1, block.Left, numbers);
}

void SheetGrid::FillColumn(int row, int column, const QStringList& numbers) {
  const int lastDataRow = shape_.SummaryRow - 1;
  int placed = 0;
  for (; placed < numbers.size() && row + placed <= lastDataRow; ++placed) {
    SetCellText(row + placed, column, numbers[placed]);
  }
  if (placed < numbers.size()) emit numbersLeftOut(placed, numbers.size());
}

void SheetGrid::CleanSelection() {
  const Block block = SelectedBlock();
  if (block.Top < 0 || block.Left < 0) return;
  for (int row = block.Top; row <= block.Bottom; ++row) {
    for (int column = block.Left; column <= block.Right; ++column) item(row, column)->setText(QString());
  }
}

void SheetGrid::CleanAll() {
  for (int row = 1; row <= shape_.SummaryRow; ++row) {
    for (int column = 0; column < SheetColumns; ++column) SetCellText(row, column, QString());
  }
}

void SheetGrid::Go(const FormulaTexts& formula) {
  Cells cells(*this);
  arithmetic_.Go(cells, formula);
}

void SheetGrid::DropOnGrid(const QString& caption) {
  if (currentRow() < 0 || currentColumn() < 0) return;
  FinishEntry();
  const QStringList numbers = NumberList(caption);
  if (numbers.isEmpty()) SetCellText(CurrentRow(), currentColumn(), caption);
  else FillColumn(CurrentRow(), currentColumn(), numbers);
}

void SheetGrid::SetDropsTaken(bool taken) {
  setAcceptDrops(taken);
  viewport()->setAcceptDrops(taken);
}

bool SheetGrid::TakesDrop(const QDropEvent* event) const {
  return event->mimeData()->hasText() && !refusedSources_.contains(event->source());
}

void SheetGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (TakesDrop(event)) event->acceptProposedAction();
  else event->ignore();
}

void SheetGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (TakesDrop(event)) event->acceptProposedAction();
  else event->ignore();
}

void SheetGrid::dropEvent(QDropEvent* event) {
  if (!TakesDrop(event)) {
    event->ignore();
    return;
  }
  DropOnGrid(event->mimeData()->text());
  event->acceptProposedAction();
}

}  // namespace lumetra
