/*
 * Computes a small spreadsheet whose cells are texts: summary counts and sums, and one formula
 * applied row by row. Go counts the filled cells of column A, resolves the formula's boxes to
 * columns or a constant, computes all rows through Apply, then writes them through ResultText. The
 * arithmetic keeps no cell state of its own; it works on the SheetCells it is handed, and
 * SheetTable is an in-memory version of these.
 */
#include "tool_engines/sheet_arithmetic.h"

#include <cmath>
#include <optional>

#include "core/fixed_text.h"
#include "core/text.h"

namespace lumetra {

namespace {

constexpr int ColumnA = 0;

std::string_view LeftTrimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// From this size on a double holds no fraction, so there is nothing to round.
constexpr double WholeNumbersFrom = 4503599627370496.0;  // 2^52

// first operator second: an unknown operator gives 0; a division by zero gives no result.
std::optional<double> Apply(const std::string& operation, double first, double second) {
  if (operation == "+") return first + second;
  if (operation == "-") return first - second;
  if (operation == "*") return first * second;
  if (operation == "/") {
    if (second == 0) return std::nullopt;
    return first / second;
  }
  // Unlike the missing result of a division by zero, this 0 is a real result and is written to the
  // cell.
  return 0.0;
}

}  // namespace

int ColumnOf(std::string_view name) {
  // The length is tested first, so name[0] is not read from an empty text.
  if (name.size() != 1 || name[0] < 'A' || name[0] >= 'A' + SheetColumns) return -1;
  return name[0] - 'A';
}

// Rows run from 0 to SummaryRow inclusive, so a summary row of 11 makes 12 rows and 84 cells.
// rows_ must stay declared before cells_, whose size is computed from it.
SheetTable::SheetTable(const SheetShape& shape)
    : rows_(shape.SummaryRow + 1), cells_(static_cast<std::size_t>(rows_ * SheetColumns)) {}

std::string SheetTable::Cell(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= SheetColumns) return {};
  // Cells lie row after row: row 2, column 3 is at 2 * 7 + 3 = 17.
  return cells_[static_cast<std::size_t>(row * SheetColumns + column)];
}

void SheetTable::SetCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= rows_ || column < 0 || column >= SheetColumns) return;
  cells_[static_cast<std::size_t>(row * SheetColumns + column)] = text;
}

void SheetArithmetic::SummaryClicked(SheetCells& cells, int column) const {
  if (column < 0 || column >= SheetColumns) return;
  if (column == ColumnA) {
    int count = 0;
    for (int row = 1; row <= shape_.DataRows; ++row) {
      // A cell of blanks is not counted here, while FilledRows does count it.
      if (!Trim(cells.Cell(row, ColumnA)).empty()) ++count;
    }
    cells.SetCell(shape_.SummaryRow, ColumnA, Str(count));
    return;
  }
  double sum = 0;
  for (int row = 1; row <= shape_.DataRows; ++row) sum += Val(Trim(cells.Cell(row, column)));
  cells.SetCell(shape_.SummaryRow, column, std::isfinite(sum) ? Str(sum) : std::string());
}

int SheetArithmetic::FilledRows(const SheetCells& cells) const {
  int count = 0;
  for (int row = 1; row <= shape_.DataRows; ++row) {
    if (!cells.Cell(row, ColumnA).empty()) ++count;
  }
  return count;
}

void SheetArithmetic::Go(SheetCells& cells, const FormulaTexts& formula) const {
  // This is a count, not the last filled row: with A filled in rows 1, 2 and 5, the formula covers
  // rows 1 to 3. It is taken before any result is written, so a target of A can't change it.
  const int n = FilledRows(cells);
  cells.SetCell(shape_.SummaryRow, ColumnA, Str(n));

  // Leading blanks are dropped but trailing ones are not: " B" names column B, "B " names none.
  const int named = ColumnOf(LeftTrimmed(formula.First));
  const int firstColumn = named >= 0 ? named : ColumnA;
  const int secondColumn = ColumnOf(LeftTrimmed(formula.Second));
  const double constant = Val(formula.Second);
  // With no target named, B * 2 writes into B, and B * C writes into C.
  const int lastRead = secondColumn >= 0 ? secondColumn : firstColumn;
  const int namedTarget = ColumnOf(LeftTrimmed(formula.Target));
  const int target = namedTarget >= 0 ? namedTarget : lastRead;

  // Every operand is read before the first result is written, so a target that is also an
  // operand computes from the old values.
  std::vector<std::optional<double>> results(static_cast<std::size_t>(n) + 1);
  for (int row = 1; row <= n; ++row) {
    const double first = Val(cells.Cell(row, firstColumn));
    const double second = secondColumn >= 0 ? Val(cells.Cell(row, secondColumn)) : constant;
    results[static_cast<std::size_t>(row)] = Apply(formula.Operator, first, second);
  }
  for (int row = 1; row <= n; ++row) {
    cells.SetCell(row, target, ResultText(results[static_cast<std::size_t>(row)]));
  }
}

std::string SheetArithmetic::ResultText(std::optional<double> result) const {
  if (!result || !std::isfinite(*result)) return {};
  double value = *result;
  if (shape_.RoundResults && std::fabs(value) < WholeNumbersFrom) value = RoundToHundredth(value);
  return Str(value);
}

}  // namespace lumetra
