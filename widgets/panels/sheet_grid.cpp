#include "widgets/panels/sheet_grid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>

#include "widgets/controls/twips.h"

namespace lumetra {

namespace {

constexpr int RowHeight = 240;
const QChar CarriageReturn('\r');

// What a key press types into a cell: Enter and Backspace as their characters, other keys by
// their text. Control characters and shortcuts type nothing, so the arrows and Tab still move.
QString TypedText(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QString(CarriageReturn);
  if (event.key() == Qt::Key_Backspace) return QStringLiteral("\b");
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
  QString text = event.text();
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return {};
  }
  return text;
}

}  // namespace

// The grid as the sheet arithmetic sees it.
class SheetGrid::Cells final : public SheetCells {
 public:
  explicit Cells(SheetGrid& grid) : grid_(grid) {}
  std::string Cell(int row, int column) const override {
    return grid_.CellText(row, column).toStdString();
  }
  void SetCell(int row, int column, const std::string& text) override {
    grid_.SetCellText(row, column, QString::fromStdString(text));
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

void SheetGrid::Type(QChar key) {
  if (NewEntry_) {
    EntryBuffer_.clear();
    NewEntry_ = false;
  }
  EntryBuffer_ += key;
  SetCellText(CurrentRow(), currentColumn(), EntryBuffer_);
  if (key == CarriageReturn) NewEntry_ = true;
}

void SheetGrid::keyPressEvent(QKeyEvent* event) {
  const QString typed = TypedText(*event);
  if (typed.isEmpty()) {
    QTableWidget::keyPressEvent(event);
    return;
  }
  for (QChar key : typed) Type(key);
  event->accept();
}

void SheetGrid::CellClicked(int tableRow, int column) {
  NewEntry_ = true;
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
    for (int column = block.Left; column <= block.Right; ++column)
      cells << item(row, column)->text();
    rows << cells.join('\t');
  }
  return rows.join(CarriageReturn);
}

void SheetGrid::SetBlockText(const QString& text) {
  const Block block = SelectedBlock();
  if (block.Top < 0 || block.Left < 0) return;
  static const QRegularExpression rowBreak("\r\n|\r|\n");
  const QStringList rows = text.split(rowBreak);
  for (int row = block.Top; row <= block.Bottom && row - block.Top < rows.size(); ++row) {
    const QStringList cells = rows[row - block.Top].split('\t');
    for (int column = block.Left; column <= block.Right && column - block.Left < cells.size();
         ++column) {
      item(row, column)->setText(cells[column - block.Left]);
    }
  }
}

void SheetGrid::CleanSelection() {
  const Block block = SelectedBlock();
  if (block.Top < 0 || block.Left < 0) return;
  for (int row = block.Top; row <= block.Bottom; ++row) {
    for (int column = block.Left; column <= block.Right; ++column)
      item(row, column)->setText(QString());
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
  if (currentRow() >= 0 && currentColumn() >= 0)
    SetCellText(CurrentRow(), currentColumn(), caption);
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
