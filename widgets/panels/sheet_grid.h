#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>

#include "tool_engines/sheet_arithmetic.h"

namespace lumetra {

// The grid of a spreadsheet: a heading row with the column letters "A" to "G", the data rows and
// the summary row. It edits like a spreadsheet: typing into the current cell replaces its text,
// later keys add to the entry, Backspace takes off its last character, Delete empties the selected
// cells, Return and the arrows finish the entry and move, Escape gives the cell back its text.
// Clicking a summary cell counts or adds up its column. Rows are numbered as the sheet numbers
// them: row 0 is the heading row.
class SheetGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit SheetGrid(const SheetShape& shape, QWidget* parent = nullptr);

  QString CellText(int row, int column) const;
  void SetCellText(int row, int column, const QString& text);
  // The current cell, in the sheet's rows (0 when there is none).
  int CurrentRow() const;
  void SetCurrentCell(int row, int column);

  // The typing state: the text being typed into the current cell, and whether the next key
  // starts a new one (no entry is under way).
  const QString& EntryBuffer() const { return EntryBuffer_; }
  bool NewEntry() const { return NewEntry_; }

  // The selection's block text: its cells separated by a tab, its rows by a carriage return. The
  // current cell stands for the selection when nothing is selected.
  QString BlockText() const;
  // Fills the selected cells from block text, row by row and cell by cell; rows may also be
  // separated by line feeds. Cells beyond the text keep their content; text beyond the
  // selection is left out. A single selected cell takes the whole block from it rightwards and
  // down, as far as the grid goes.
  void SetBlockText(const QString& text);
  // Pasted text: a list of numbers (blanks, tabs or line breaks between them) goes down the
  // column from the first selected cell; other text is block text.
  void PasteText(const QString& text);
  // Empties the selected cells.
  void CleanSelection();
  // Empties the data rows and the summary row; the headings stay.
  void CleanAll();

  // The formula line, evaluated on this grid.
  void Go(const FormulaTexts& formula);

  // A caption dropped on the grid replaces the current cell's text; a dropped list of numbers
  // goes down the column from the current cell.
  void DropOnGrid(const QString& caption);
  // Whether the grid takes dropped captions at all, and the drag sources whose drops it refuses.
  void SetDropsTaken(bool taken);
  void RefuseDropsFrom(const QList<QObject*>& sources) { refusedSources_ = sources; }

 signals:
  // A summary cell was clicked (after it shows its count or sum).
  void summaryClicked(int column);
  // A list of numbers was longer than the data rows below where it went: `placed` of `total`
  // numbers are in the column.
  void numbersLeftOut(int placed, int total);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class Cells;
  struct Block {
    int Top, Left, Bottom, Right;  // table rows and columns
  };

  void CellClicked(int tableRow, int column);
  // The entry of the current cell: typed text added, the last character taken off, finished
  // (the text stays) or cancelled (the cell gets back the text it had before).
  void Type(const QString& text);
  void EraseBack();
  void FinishEntry();
  void CancelEntry();
  void BeginEntry(const QString& start);
  bool EditKey(const QKeyEvent& event);
  void MoveDown(int rows);
  // Fills the column from the sheet row `row` down with the numbers, as far as the data rows go.
  void FillColumn(int row, int column, const QStringList& numbers);
  Block SelectedBlock() const;
  bool TakesDrop(const QDropEvent* event) const;

  SheetShape shape_;
  SheetArithmetic arithmetic_;
  QString EntryBuffer_;
  bool NewEntry_ = true;
  // The text the cell held before the entry began, for Escape.
  QString entryStart_;
  QList<QObject*> refusedSources_;
};

}  // namespace lumetra
