#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra {

// Columns "A" to "G" of a spreadsheet grid; only these seven upper-case letters name a column.
constexpr int SheetColumns = 7;

// The column a text names (0 for "A" to 6 for "G"), or -1 when it names none. The text is
// compared exactly: "a", "A " and "AB" name no column.
int ColumnOf(std::string_view name);

// The shape of a spreadsheet: data rows 1 to DataRows, the summary row, and whether formula
// results are rounded to hundredths before they are written.
struct SheetShape {
  int DataRows;
  int SummaryRow;
  bool RoundResults;
};

// The spreadsheet tool: ten data rows, the summary row 11, rounded results.
constexpr SheetShape SpreadShape{10, 11, true};

// The cells a spreadsheet's arithmetic reads and writes: row 0 holds the headings, the data and
// summary rows follow; columns 0 to 6.
class SheetCells {
 public:
  virtual ~SheetCells() = default;
  virtual std::string Cell(int row, int column) const = 0;
  virtual void SetCell(int row, int column, const std::string& text) = 0;
};

// Cells held in memory (rows 0 to the summary row, all empty at first).
class SheetTable final : public SheetCells {
 public:
  explicit SheetTable(const SheetShape& shape);
  std::string Cell(int row, int column) const override;
  void SetCell(int row, int column, const std::string& text) override;

 private:
  int rows_;
  std::vector<std::string> cells_;
};

// The texts of the formula line "target = first operator second".
struct FormulaTexts {
  std::string Target;    // Op1Text: the target column letter
  std::string First;     // Op2Text: the first operand column letter
  std::string Operator;  // OperatorText: "+", "-", "*" or "/"
  std::string Second;    // Op3Text: a column letter or a number
};

// The arithmetic of a spreadsheet: the count and sums of the summary row and the formula line.
// Cell texts are read with the leading-number conversion; numbers are written with a leading
// blank when not negative.
class SheetArithmetic {
 public:
  explicit SheetArithmetic(const SheetShape& shape) : shape_(shape) {}

  // A click on the summary cell of a column: in column A the count of the data cells that hold
  // more than blanks, in the other columns the sum of the data cells (not rounded).
  void SummaryClicked(SheetCells& cells, int column) const;

  // "Go": n is the number of data cells of column A that are not exactly empty (written into the
  // summary cell of A); rows 1 to n of the target column receive first operator second. A box
  // that names no column falls back: the first operand to column A, the target to the column read
  // last. A second operand that names no column is a constant. An unknown operator gives 0.
  // A result that is no number (a division by zero, a result beyond the range of numbers) leaves
  // its cell empty.
  void Go(SheetCells& cells, const FormulaTexts& formula) const;

  // The count of the data cells of column A whose text is not exactly empty.
  int FilledRows(const SheetCells& cells) const;

 private:
  // A result as cell text: rounded when the shape says so, empty when there is none.
  std::string ResultText(std::optional<double> result) const;

  SheetShape shape_;
};

}  // namespace lumetra
