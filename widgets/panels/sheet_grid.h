#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>

#include "tool_engines/sheet_arithmetic.h"

namespace lumetra {

// The grid of a spreadsheet: a heading row with the column letters "A" to "G", the data rows and
// the summary row. Typing appends every key to the current cell's entry (there is no editing
// inside a cell); clicking a cell starts a new entry, and clicking a summary cell counts or adds
// up its column. Rows are numbered as the sheet numbers them: row 0 is the heading row.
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
  // starts a new one.
  const QString& EntryBuffer() const { return EntryBuffer_; }
  bool NewEntry() const { return NewEntry_; }
  // Appends one typed character as the key press does.
  void Type(QChar key);

  // The selection's block text: its cells separated by a tab, its rows by a carriage return. The
  // current cell stands for the selection when nothing is selected.
  QString BlockText() const;
  // Fills the selected cells from block text, row by row and cell by cell; rows may also be
  // separated by line feeds. Cells beyond the text keep their content; text beyond the
  // selection is left out.
  void SetBlockText(const QString& text);
  // Empties the selected cells.
  void CleanSelection();
  // Empties the data rows and the summary row; the headings stay.
  void CleanAll();

  // The formula line, evaluated on this grid.
  void Go(const FormulaTexts& formula);

  // A caption dropped on the grid replaces the current cell's text.
  void DropOnGrid(const QString& caption);
  // Whether the grid takes dropped captions at all, and the drag sources whose drops it refuses.
  void SetDropsTaken(bool taken);
  void RefuseDropsFrom(const QList<QObject*>& sources) { refusedSources_ = sources; }

 signals:
  // A summary cell was clicked (after it shows its count or sum).
  void summaryClicked(int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class Cells;
  struct Block {
    int Top, Left, Bottom, Right;  // table rows and columns
  };

  void CellClicked(int tableRow, int column);
  Block SelectedBlock() const;
  bool TakesDrop(const QDropEvent* event) const;

  SheetShape shape_;
  SheetArithmetic arithmetic_;
  QString EntryBuffer_;
  bool NewEntry_ = false;
  QList<QObject*> refusedSources_;
};

}  // namespace lumetra
