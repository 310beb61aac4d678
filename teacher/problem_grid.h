#pragma once

#include <QString>
#include <QTableWidget>

namespace lumetra {

// A grid of the problem editor: two columns under a fixed heading row, numbered as the editor
// numbers them (row 0 is the heading row). A click on a cell starts a fresh input: the next key
// replaces the cell's text, every further key is appended, Enter ends the input. Rows are added
// when a text needs more than the grid has, and when the last row is typed into. Every text is
// shown whole: the columns keep to their shares of the width while the texts fit them.
class ProblemGrid : public QTableWidget {
  Q_OBJECT

 public:
  ProblemGrid(int rows, QWidget* parent = nullptr);

  QString CellText(int row, int column) const;
  void SetCellText(int row, int column, const QString& text);
  // Empties the heading row and every row below it.
  void Clean();
  // Shows blank-separated tokens two a row from row 1: a topic and its value, a score and its
  // frequency, or two scores.
  void Fill(const QString& tokens);
  // The cells' texts from row 1, row by row, joined by single blanks; empty cells are left out.
  QString Tokens() const;
  // The first row (from 1) with one cell filled and the other empty; 0 when every row is whole.
  int HalfFilledRow() const;
  // The first column takes two thirds of the grid's width and the second one third, unless a
  // text needs more: then a column takes what its widest text needs, in a smaller type where the
  // grid is too narrow for both, and a horizontal scroll bar past that.
  void FitColumns();
  // Types one key into the current cell as the keyboard does.
  void Type(QChar key);
  void EndInput() { fresh_ = true; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void EnsureRows(int tableRows);
  void SetText(int row, int column, const QString& text);
  int Needed(int column, const QFont& type) const;

  bool fresh_ = true;
};

}  // namespace lumetra
