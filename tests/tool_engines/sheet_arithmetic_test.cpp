/*
 * Runs formula lines and summary clicks over small column sheets and compares the exact texts they
 * leave in the cells. A test fills a table from row 1 down, hands it to the arithmetic together
 * with target, first operand, operator and second operand, and reads the rows back as text.
 * Formatting is therefore part of what is checked: a positive result or zero starts with a blank
 * where the minus would stand, and a fraction has no zero before its point.
 */
#include "tool_engines/sheet_arithmetic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumetra {
namespace {

using Column = std::vector<std::string>;

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;
// The tutorial tests below rely on seven data rows, a summary in row 8 and quotients that are not
// rounded to hundredths.
constexpr SheetShape TutorialShape{7, 8, false};

// A sheet with the given columns filled from row 1 down.
SheetTable Sheet(const std::vector<std::pair<int, Column>>& columns, const SheetShape& shape = SpreadShape) {
  SheetTable table(shape);
  for (const auto& [column, texts] : columns) {
    for (std::size_t i = 0; i < texts.size(); ++i) table.SetCell(static_cast<int>(i) + 1, column, texts[i]);
  }
  return table;
}

Column Rows(const SheetTable& table, int column, int count) {
  Column texts;
  for (int row = 1; row <= count; ++row) texts.push_back(table.Cell(row, column));
  return texts;
}

TEST(SheetArithmetic, ColumnLettersAreExactlyTheSevenCapitals) {
  EXPECT_EQ(ColumnOf("A"), 0);
  EXPECT_EQ(ColumnOf("G"), 6);
  // The lookup accepts no blanks, although formula boxes such as " C" work in the cases below, so
  // the formula line has to deal with blanks itself.
  for (const char* none : {"", " ", "H", "a", "A ", " A", "AB", "1", "+"}) {
    EXPECT_EQ(ColumnOf(none), -1) << '"' << none << '"';
  }
}

// The formula lists target, first operand, operator, second operand: {"C", "B", "-", "4"} means C
// = B - 4.
struct FormulaCase {
  const char* what;
  std::vector<std::pair<int, Column>> data;
  FormulaTexts formula;
  int column;       // the column to look at afterwards
  Column expected;  // its rows from 1 on
  std::string count;  // A11 afterwards
};

TEST(SheetArithmetic, FormulaLineWritesRoundedResultsIntoTheTarget) {
  const std::pair<int, Column> a123{A, {"1", "2", "3"}};
  const std::pair<int, Column> b246{B, {"2", "4", "6"}};
  const FormulaCase cases[] = {
      {"column minus constant", {a123, b246}, {"C", "B", "-", "4"}, C, {"-2", " 0", " 2", ""}, " 3"},
      {"column times column", {a123, b246, {C, {"-2", " 0", " 2"}}}, {"D", "C", "*", "C"}, D,
       {" 4", " 0", " 4"}, " 3"},
      {"column plus column, boxes with leading blanks", {a123, b246}, {" C", " A", "+", "  B"}, C,
       {" 3", " 6", " 9"}, " 3"},
      {"two thirds", {{A, {"2", "-2"}}, {B, {"3", "3"}}}, {"C", "A", "/", "B"}, C, {" .67", "-.67"}, " 2"},
      {"halves go to the even hundredth", {{A, {".125", ".375", "-.125"}}}, {"B", "A", "*", "1"}, B,
       {" .12", " .38", "-.12"}, " 3"},
      {"results beyond 21 million", {{A, {"30000000", "123456789.125", "1e20"}}}, {"B", "A", "*", "3"}, B,
       {" 90000000", " 370370367.38", " 3e+20"}, " 3"},
      {"texts that are no numbers read as 0", {{A, {"x", "4y", "12\r"}}}, {"B", "A", "+", "one"}, B,
       {" 0", " 4", " 12"}, " 3"},
      {"an unknown operator gives 0", {a123}, {"B", "A", "x", "2"}, B, {" 0", " 0", " 0"}, " 3"},
      {"a lower-case letter is the constant 0", {a123, b246}, {"C", "A", "+", "b"}, C, {" 1", " 2", " 3"}, " 3"},
      {"no first operand: column A", {a123, b246}, {"C", " ", "*", "B"}, C, {" 2", " 8", " 18"}, " 3"},
      {"no target: the second operand's column", {a123, b246}, {" ", "A", "+", "B"}, B, {" 3", " 6", " 9"}, " 3"},
      {"no target, constant: the first operand's column", {a123, b246}, {"", "B", "*", "10"}, B,
       {" 20", " 40", " 60"}, " 3"},
      {"the target read before it is written", {a123}, {"A", "A", "*", "A"}, A, {" 1", " 4", " 9"}, " 3"},
      {"only rows 1 to n, n counting the filled cells of A", {{A, {"1", "", "3"}}, {B, {"5", "6", "7"}}},
       {"C", "B", "+", "0"}, C, {" 5", " 6", ""}, " 2"},
      {"blanks fill a cell of A", {{A, {"  ", " "}}, {B, {"5", "6"}}}, {"C", "B", "+", "0"}, C, {" 5", " 6"}, " 2"},
      {"an empty column A changes nothing but A11", {b246}, {"C", "B", "+", "1"}, C, {"", "", ""}, " 0"},
  };
  for (const FormulaCase& c : cases) {
    SheetTable table = Sheet(c.data);
    SheetArithmetic(SpreadShape).Go(table, c.formula);
    // The length of the expected column sets how many rows are compared, so a closing "" proves
    // that the row below the results stayed empty. With A holding "1", "", "3", n is 2: rows 1 and
    // 2 are written, row 3 is not.
    EXPECT_EQ(Rows(table, c.column, static_cast<int>(c.expected.size())), c.expected) << c.what;
    // A formula also refreshes the count in A11, without a click on the summary row.
    EXPECT_EQ(table.Cell(11, A), c.count) << c.what;
  }
}

TEST(SheetArithmetic, ResultsThatAreNoNumberLeaveTheirCellEmpty) {
  SheetTable table = Sheet({{A, {"6", "5", "0", "1e200"}}, {B, {"2", "0", "0", "old"}}, {C, {"x", "x", "x", "x"}}});
  // Only 6 / 2 gives a number. 5 / 0, 0 / 0 and 1e200 / "old", which reads as 0, must wipe the "x"
  // already in their cells.
  SheetArithmetic(SpreadShape).Go(table, {"C", "A", "/", "B"});
  EXPECT_EQ(Rows(table, C, 4), (Column{" 3", "", "", ""}));
  SheetArithmetic(SpreadShape).Go(table, {"D", "A", "/", "0"});
  EXPECT_EQ(Rows(table, D, 4), (Column{"", "", "", ""}));
  SheetArithmetic(SpreadShape).Go(table, {"E", "A", "*", "1e200"});
  EXPECT_EQ(Rows(table, E, 4), (Column{" 6e+200", " 5e+200", " 0", ""}));
  // 6 * 2.99e307 is 1.794e308, just below the largest double. Rounding that first multiplied by
  // 100 would overflow and lose this valid result.
  SheetArithmetic(SpreadShape).Go(table, {"F", "A", "*", "2.99e307"});
  EXPECT_EQ(Rows(table, F, 4), (Column{" 1.794e+308", " 1.495e+308", " 0", ""}));
}

TEST(SheetArithmetic, SummaryRowCountsColumnAAndAddsUpTheOthers) {
  SheetTable table = Sheet({{A, {"1", "  ", "", "x", "", "", "", "", "", "9"}},
                            {B, {" 1.5", "2.25", "", "abc", "-1", "12\r"}},
                            {C, {".1", ".2"}}});
  const SheetArithmetic sheet(SpreadShape);
  sheet.SummaryClicked(table, A);
  EXPECT_EQ(table.Cell(11, A), " 3");  // blanks only do not count here
  sheet.SummaryClicked(table, B);
  // 1.5 + 2.25 - 1 + 12 is 14.75: the blank cell and "abc" add 0, and the carriage return after 12
  // does no harm.
  EXPECT_EQ(table.Cell(11, B), " 14.75");
  sheet.SummaryClicked(table, C);
  EXPECT_EQ(table.Cell(11, C), " .3");
  sheet.SummaryClicked(table, D);
  EXPECT_EQ(table.Cell(11, D), " 0");

  SheetTable huge = Sheet({{B, {"1e308", "1e308"}}});
  // The sum, 2e308, is beyond the double range, so the summary cell stays empty.
  sheet.SummaryClicked(huge, B);
  EXPECT_EQ(huge.Cell(11, B), "");
}

TEST(SheetArithmetic, TheTutorialSheetHasSevenRowsAndUnroundedResults) {
  SheetTable table = Sheet({{A, {" 23", " 25", " 31", " 46", " 52", " 55", " 58"}},
                            {B, {" 1", " 3", " 4", " 8", " 6", " 3", " 2"}},
                            {C, {"", "", "", "", "", "", "", "left alone"}}},
                           TutorialShape);
  const SheetArithmetic sheet(TutorialShape);
  sheet.SummaryClicked(table, A);
  sheet.SummaryClicked(table, B);
  EXPECT_EQ(table.Cell(8, A), " 7");
  EXPECT_EQ(table.Cell(8, B), " 27");
  sheet.Go(table, {"C", "A", "*", "B"});
  EXPECT_EQ(Rows(table, C, 7), (Column{" 23", " 75", " 124", " 368", " 312", " 165", " 116"}));
  // The formula has to run first, because this adds up the products it wrote.
  sheet.SummaryClicked(table, C);
  EXPECT_EQ(table.Cell(8, C), " 1183");

  // 23 / 3 keeps 15 significant digits here, where the other sheet shape would give 7.67.
  sheet.Go(table, {"D", "A", "/", "3"});
  EXPECT_EQ(table.Cell(1, D), " 7.66666666666667");
}

}  // namespace
}  // namespace lumetra
