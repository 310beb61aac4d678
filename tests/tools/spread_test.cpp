/*
 * Exercises the spreadsheet window as a student would: typing in the grid, filling the formula
 * line, dropping and pasting numbers, and using its buttons and menus. Every test starts from a
 * sheet opened through the window hub inside a shown frame. Input goes in as simulated mouse, key
 * and drop events or by direct calls to the drop handlers, and results are read back as cell
 * texts. The clipboard is the application's own, so tests that paste set its content first.
 */
#include "tools/spread.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <map>
#include <vector>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/drop_events.h"
#include "tests/support/fake_ports.h"
#include "tests/support/in_language.h"
#include "tutor/guidance.h"
#include "widgets/controls/mnemonics.h"
#include "widgets/controls/twips.h"
#include "widgets/panels/sheet_grid.h"
#include "workspace/mdiform1.h"
#include "workspace/situate.h"

namespace lumetra {
namespace {

// Columns count from 0, whereas sheet rows count from 1, with row 0 holding the headings.
constexpr int A = 0, B = 1, C = 2, D = 3;

using testing::Drop;

// The spreadsheet opened from the program's windows, as the Tools menu opens it.
class SpreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Child widgets are visible only inside a shown frame, and the clicks on cells depend on the
    // grid's layout.
    frame.show();
    windows.ShowSpread();
    spread = frame.findChild<Spread*>("Spread");
    ASSERT_NE(spread, nullptr);
    grid = Find<SheetGrid>("TableGrid");
    ASSERT_NE(grid, nullptr);
  }

  template <typename Control>
  Control* Find(const char* name) {
    auto* control = spread->findChild<Control*>(name);
    // ASSERT macros work only in functions that return void, so a missing control is reported here
    // and the null pointer still goes back to the caller.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void Trigger(const char* item) { Find<QAction>(item)->trigger(); }

  // A click on a cell of the sheet (row 1 is the first data row).
  void ClickCell(int row, int column) {
    // The table widget leaves the heading out of its row numbers, so sheet row 1 is its row 0. The
    // rectangle is in viewport coordinates, which is why the click goes to the viewport and not to
    // the grid.
    const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void TypeInto(int row, int column, const QString& text) {
    ClickCell(row, column);
    QTest::keyClicks(grid, text);
    // Return finishes the entry; until then Escape could still take the typing back.
    QTest::keyClick(grid, Qt::Key_Return);
  }
  QString Cell(int row, int column) const { return grid->CellText(row, column); }
  QStringList Column(int column, int rows) const {
    QStringList texts;
    for (int row = 1; row <= rows; ++row) texts << Cell(row, column);
    return texts;
  }
  // Bounds are sheet rows and include both ends. The range is selected last, because making a cell
  // current may itself change the selection.
  void Select(int top, int left, int bottom, int right) {
    grid->clearSelection();
    grid->SetCurrentCell(top, left);
    grid->setRangeSelected(QTableWidgetSelectionRange(top - 1, left, bottom - 1, right), true);
  }

  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows{state, frame, dialogs, response};
  // Both point into the window that the frame holds, so they are no longer valid once that window
  // is closed.
  Spread* spread = nullptr;
  SheetGrid* grid = nullptr;
};

TEST_F(SpreadTest, OpensWithItsHeadingsColumnsAndControlsInPlace) {
  EXPECT_EQ(spread->windowTitle(), " Working Spreadsheet");
  EXPECT_EQ(spread->size(), TwipsSize(6450, 3945));
  EXPECT_EQ(spread->palette().color(QPalette::Window), QColor(192, 255, 255));
  // Ten data rows and the summary row 11; the heading is not counted.
  EXPECT_EQ(grid->rowCount(), 11);
  for (int column = A; column <= 6; ++column) {
    EXPECT_EQ(Cell(0, column), QString(QChar('A' + column)));
    EXPECT_EQ(grid->columnWidth(column), Twips(column <= B ? 800 : 1000));
  }
  const struct {
    const char* name;
    QString text;
    QRect place;
  } controls[] = {
      {"CopyCmd", "Copy", TwipsRect(5400, 240, 855, 375)},     {"PasteCmd", "Paste", TwipsRect(5400, 720, 855, 375)},
      {"CleanCmd", "Clean", TwipsRect(5400, 1200, 855, 375)},  {"GoCmd", "Go", TwipsRect(4560, 3360, 615, 375)},
      {"Op1Text", " ", TwipsRect(240, 3360, 375, 375)},        {"Label7", "=", TwipsRect(720, 3360, 375, 375)},
      {"Op2Text", " ", TwipsRect(1080, 3360, 375, 375)},       {"OperatorText", "+", TwipsRect(1560, 3360, 255, 375)},
      {"Op3Text", " ", TwipsRect(1920, 3360, 1455, 360)},      {"Text2", "+", TwipsRect(3480, 3360, 255, 360)},
      {"Text3", "-", TwipsRect(3720, 3360, 255, 360)},         {"Text4", "*", TwipsRect(3960, 3360, 255, 360)},
      {"Text5", "/", TwipsRect(4200, 3360, 255, 360)},
  };
  for (const auto& control : controls) {
    QWidget* widget = Find<QWidget>(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), control.place) << control.name;
    // Buttons, labels and line edits all have a "text" property, so one loop can check them
    // without knowing their types.
    EXPECT_EQ(widget->property("text").toString(), control.text)
        << control.name;
  }
  EXPECT_EQ(grid->geometry(), TwipsRect(120, 120, 5055, 3135));
}

// Presses keys in the grid as a student does: plain characters are typed, a name in braces is a
// key ("{Down}", "{Shift+Return}", "{Alt+o}").
void PressKeys(QWidget* grid, const QString& keys) {
  static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
      {"Return", {Qt::Key_Return, {}}},       {"Shift+Return", {Qt::Key_Return, Qt::ShiftModifier}},
      {"Down", {Qt::Key_Down, {}}},           {"Up", {Qt::Key_Up, {}}},
      {"Right", {Qt::Key_Right, {}}},         {"Backspace", {Qt::Key_Backspace, {}}},
      {"Delete", {Qt::Key_Delete, {}}},       {"Escape", {Qt::Key_Escape, {}}},
      {"Alt+o", {Qt::Key_O, Qt::AltModifier}},
  };
  for (int i = 0; i < keys.size(); ++i) {
    if (keys[i] != '{') {
      QTest::keyClick(grid, keys[i].toLatin1());
      continue;
    }
    // In "12{Down}14" the brace stands at 2 and its partner at 7, so the name is the four
    // characters from 3 on. Setting i to 7 lets the loop go on with the 1 of "14".
    const int end = keys.indexOf('}', i);
    // A name that is not in the table makes at() throw, which fails the test instead of skipping
    // the key.
    const auto key = named.at(keys.mid(i + 1, end - i - 1));
    QTest::keyClick(grid, key.first, key.second);
    i = end;
  }
}

// The keys a student presses in a clicked cell, and what the cells hold afterwards: typing
// replaces a cell's text, Return and the arrows finish the entry and move, Backspace and Delete
// edit, Escape takes the typing back. The cells are named as the sheet names them ("A2").
TEST_F(SpreadTest, TheGridEditsLikeASpreadsheet) {
  const struct {
    const char* filled;  // "A1=9" before the keys, or nothing
    const char* keys;
    std::vector<std::pair<const char*, const char*>> after;
  } cases[] = {
      {"", "12{Down}14", {{"A1", "12"}, {"A2", "14"}}},
      {"", "216{Return}215{Return}214", {{"A1", "216"}, {"A2", "215"}, {"A3", "214"}}},
      {"", "5{Right}6", {{"A1", "5"}, {"B1", "6"}}},
      {"", "217{Backspace}6", {{"A1", "216"}}},
      {"A1=9", "7", {{"A1", "7"}}},
      {"A1=216", "{Backspace}5", {{"A1", "215"}}},
      {"A1=9", "12{Escape}", {{"A1", "9"}}},
      {"A1=9", "{Delete}", {{"A1", ""}}},
      {"", "1{Return}2{Shift+Return}3", {{"A1", "3"}, {"A2", "2"}}},
      {"", "{Alt+o}4", {{"A1", "4"}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.keys);
    // All cases share one grid, so what the previous case left has to go first.
    Trigger("ItemCleanAll");
    if (const QString filled = each.filled; !filled.isEmpty()) {
      // "A1=9" splits into column letter, a row of one digit and the text after the equals sign,
      // so rows 10 and 11 can't be filled this way.
      grid->SetCellText(filled.mid(1, 1).toInt(), filled[0].toLatin1() - 'A', filled.mid(3));
    }
    ClickCell(1, A);
    // Typing replaces a cell while Backspace edits it: "216" loses its 6 and takes a 5.
    // Shift+Return moves up, so the 3 in that case overwrites the 1 in A1. Alt+o must leave no
    // letter behind.
    PressKeys(grid, each.keys);
    for (const auto& [cell, text] : each.after) {
      EXPECT_EQ(Cell(QString(cell).mid(1).toInt(), cell[0] - 'A'), text) << cell;
    }
  }

}

// A list of raw scores, pasted or dropped, goes down the column from the selected cell, and the
// column then adds up as any typed one.
TEST_F(SpreadTest, APastedOrDroppedListOfNumbersFillsAColumn) {
  const struct {
    QString text;
    QStringList column;
  } lists[] = {
      {"217 216 215", {"", "217", "216", "215", ""}},
      {"217\t216\t215", {"", "217", "216", "215", ""}},
      {"217\r\n216\n215\n", {"", "217", "216", "215", ""}},
      {"one two", {"", "one two", "", "", ""}},  // words stay one cell's text
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.text.toStdString());
    Trigger("ItemCleanAll");
    QGuiApplication::clipboard()->setText(list.text);
    // With a single cell selected, a list of numbers runs down the column even when tabs separate
    // it. A larger selection limits the paste to its block, as the copy and paste test shows.
    Select(2, B, 2, B);
    Click("PasteCmd");
    EXPECT_EQ(Column(B, 5), list.column);
  }

  Trigger("ItemCleanAll");
  ClickCell(1, C);
  Drop(grid->viewport(), "80 85 90");
  EXPECT_EQ(Column(C, 4), (QStringList{"80", "85", "90", ""}));
  // A click on the summary row writes the sum of the column: 80 + 85 + 90 is 255.
  ClickCell(11, C);
  EXPECT_EQ(Cell(11, C), " 255");

  // More numbers than rows below: the column is filled to its last data row and the student is told.
  ClickCell(9, D);
  spread->DropOnGrid("1 2 3 4");
  // From row 9 only rows 9 and 10 are left for data. The 3 must not spill into row 11, which
  // belongs to the summary.
  EXPECT_EQ(Column(D, 11).mid(8), (QStringList{"1", "2", ""}));
  // One message in the whole test: the lists that fitted raised none.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Text,
            "Only 2 of the 4 numbers fit in the column from the selected cell down; the other 2 were "
            "left out. Select a cell higher up and try again.");
}

TEST_F(SpreadTest, TheFormulaLineIsTypedAndDroppedByHand) {
  for (int row = 1; row <= 3; ++row) {
    TypeInto(row, A, QString::number(row));
    TypeInto(row, B, QString::number(2 * row));
  }
  // x names no column and leaves no trace, and c becomes a capital, so the box ends up holding
  // just "C".
  QTest::keyClicks(Box("Op1Text"), "xc");
  QTest::keyClicks(Box("Op2Text"), "b");
  // A click empties the operator box, which makes room for the dropped sign.
  QTest::mouseClick(Box("OperatorText"), Qt::LeftButton);
  EXPECT_EQ(Box("OperatorText")->text(), "");
  Drop(Box("OperatorText"), Find<QLabel>("Text3")->text());
  QTest::keyClicks(Box("Op3Text"), "4");
  EXPECT_EQ(Box("Op1Text")->text(), "C");
  EXPECT_EQ(Box("Op2Text")->text(), "B");
  EXPECT_EQ(Box("OperatorText")->text(), "-");
  // This box keeps the blank it opened with, so the constant is read with a blank before it.
  EXPECT_EQ(Box("Op3Text")->text(), " 4");
  // C = B - 4 turns 2, 4, 6 into -2, 0, 2.
  Click("GoCmd");
  EXPECT_EQ(Column(C, 4), (QStringList{"-2", " 0", " 2", ""}));
  EXPECT_EQ(Cell(11, A), " 3");

  // D = C * C, then D11 adds up the squares; a division by a zero operand leaves its cell empty.
  QTest::keyClicks(Box("Op1Text"), "d");
  QTest::keyClicks(Box("Op2Text"), "c");
  spread->DropOnBox(Box("OperatorText"), "*");
  // Typing a new letter replaced the old one in the other operand boxes, but this one is cleared
  // by hand before the 4 gives way to a column.
  Box("Op3Text")->clear();
  QTest::keyClicks(Box("Op3Text"), "c");
  Click("GoCmd");
  EXPECT_EQ(Column(D, 3), (QStringList{" 4", " 0", " 4"}));
  ClickCell(11, D);
  EXPECT_EQ(Cell(11, D), " 8");
  spread->DropOnBox(Box("OperatorText"), "/");
  // Target D and second operand C still stand from before, so this is D = A / C: 1 / -2, 2 / 0 and
  // 3 / 2.
  QTest::keyClicks(Box("Op2Text"), "a");
  Click("GoCmd");
  EXPECT_EQ(Column(D, 3), (QStringList{"-.5", "", " 1.5"}));
}

// In German the sheet reads a decimal comma (or a point) and writes its results with a comma.
TEST_F(SpreadTest, InGermanTheSheetReadsAndWritesDecimalCommas) {
  // The sheet was already opened during set-up, so the decimal sign has to follow the language at
  // the time a text is read or written.
  testing::InLanguage german("de");
  TypeInto(1, A, "1,5");
  TypeInto(2, A, "0.25");
  QTest::keyClicks(Box("Op1Text"), "b");
  QTest::keyClicks(Box("Op2Text"), "a");
  spread->DropOnBox(Box("OperatorText"), "*");
  Box("Op3Text")->clear();
  QTest::keyClicks(Box("Op3Text"), "0,5");
  Click("GoCmd");
  // 0.25 * 0.5 is 0.125, a tie that goes to the even hundredth. German results have a zero before
  // the comma and no leading blank, unlike the English " .12".
  EXPECT_EQ(Column(B, 2), (QStringList{"0,75", "0,12"}));  // the tool rounds to hundredths
}

TEST_F(SpreadTest, AFrequencyLabelOfTheSituationDropsIntoTheCurrentCell) {
  windows.OpenProblemWindows();
  auto* situate = frame.findChild<Situate*>("Situate");
  ASSERT_NE(situate, nullptr);
  ShowProblem(state, 3, *situate);
  const QString caption = situate->FreqLbl[3]->text();
  EXPECT_EQ(caption.trimmed(), "13");

  // The spreadsheet as the student opens it from the workspace's Tools menu.
  frame.findChild<QAction*>("Spread1Item")->trigger();
  EXPECT_EQ(frame.findChildren<Spread*>().size(), 1);
  // The menu item brings the open spreadsheet to the front instead of making a second one.
  EXPECT_EQ(frame.Area()->activeSubWindow()->widget(), spread);
  ClickCell(4, C);
  Drop(grid->viewport(), caption);
  // The cell takes the caption exactly as it is, blanks included, and the sum below still reads it
  // as 13.
  EXPECT_EQ(Cell(4, C), caption);
  ClickCell(11, C);
  EXPECT_EQ(Cell(11, C), " 13");

  ClickCell(4, B);
  spread->DropOnGrid(situate->ScoreLbl[3]->text());
  EXPECT_EQ(Cell(4, B), situate->ScoreLbl[3]->text());
}

TEST_F(SpreadTest, CopyPasteAndCleanWorkOnTheSelectedBlock) {
  for (const auto& [row, column, text] : {std::tuple{1, A, "1"}, {1, B, "2"}, {2, A, "3"}, {2, B, "4"}}) {
    grid->SetCellText(row, column, text);
  }
  Select(1, A, 2, B);
  Click("CopyCmd");
  // Tabs part the cells and a carriage return parts the rows, with none after the last row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\t2\r3\t4");

  Select(5, C, 6, D);
  Trigger("ItemPaste");
  EXPECT_EQ(Column(C, 6).mid(4), (QStringList{"1", "3"}));
  EXPECT_EQ(Column(D, 6).mid(4), (QStringList{"2", "4"}));

  // Text from elsewhere: lines may end in line feeds; what falls outside the selection stays out.
  QGuiApplication::clipboard()->setText("7\t8\t9\n10\n11");
  // The block is C1 to D2, so 9 would land in E1 and 11 in C3, and both are dropped. The second
  // line has just one cell, which leaves D2 empty.
  Select(1, C, 2, D);
  Click("PasteCmd");
  EXPECT_EQ(Column(C, 3), (QStringList{"7", "10", ""}));
  EXPECT_EQ(Column(D, 2), (QStringList{"8", ""}));
  EXPECT_EQ(Cell(1, 4), "");

  Select(5, C, 6, C);
  // Save in the Edit menu copies the selection to the clipboard, as the Copy button does.
  Trigger("ItemSave");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\r3");
  Click("CleanCmd");
  EXPECT_EQ(Column(C, 6).mid(4), (QStringList{"", ""}));
  // Clean empties the selected cells only, so the neighbour in column D keeps its text.
  EXPECT_EQ(Cell(5, D), "2");

  // The last cell of the summary row shows that Clean All reaches past the data rows, while the
  // headings checked below must survive it.
  grid->SetCellText(11, 6, " 9");
  Trigger("ItemCleanAll");
  for (int column = A; column <= 6; ++column) {
    EXPECT_EQ(Column(column, 11), QStringList(11, QString())) << column;
    EXPECT_EQ(Cell(0, column), QString(QChar('A' + column)));
  }
}

TEST_F(SpreadTest, MenusShowInTheFrameAndTheWindowOpensOnceAndAfresh) {
  QStringList titles;
  for (QAction* menu : frame.menuBar()->actions()) titles << WithoutMnemonic(menu->text());
  EXPECT_EQ(titles, (QStringList{"Program", "Edit", "Help"}));
  QStringList help;
  // The empty texts in the menu lists are separators.
  for (QAction* item : Find<QMenu>("MenuHelp")->actions()) help << WithoutMnemonic(item->text());
  EXPECT_EQ(help, (QStringList{"How to Use ", "", "How to Use Generic Template", "How to Use Working Spreadsheet",
                               "How to Use On-line Z-Table", "On-lin Label Library"}));
  QStringList edit;
  for (QAction* item : Find<QMenu>("MenuEdit")->actions()) edit << WithoutMnemonic(item->text());
  EXPECT_EQ(edit, (QStringList{"Save", "Paste", "", "Clean All"}));

  grid->SetCellText(1, A, "5");
  windows.ShowSpread();
  EXPECT_EQ(frame.findChildren<Spread*>().size(), 1);
  // The text is still there, so the second call reused the window and did not rebuild it.
  EXPECT_EQ(Cell(1, A), "5");

  frame.Area()->activeSubWindow()->close();
  // No event loop runs in the test, so the deletion that closing put off has to be carried out by
  // hand before the window is really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.findChildren<Spread*>().isEmpty());
  windows.ShowSpread();
  spread = frame.findChild<Spread*>("Spread");
  ASSERT_NE(spread, nullptr);
  // The grid is looked up again because the fixture's pointer belonged to the closed window. An
  // empty A1 shows that nothing was carried over.
  EXPECT_EQ(spread->findChild<SheetGrid*>("TableGrid")->CellText(1, A), "");
}

}  // namespace
}  // namespace lumetra
