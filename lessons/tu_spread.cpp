/*
 * Builds the tutorial window for the working spreadsheet: a live sheet panel, the explaining texts
 * around it and lines from each text to the control it describes. Example fills two columns and
 * switches on a mode flag; from then on clicks on the summary row, which the grid reports by
 * signal, change the guide text. Until that flag is set the clicks leave the guide alone. The
 * guide label is the one text that changes after construction.
 */
#include "lessons/tu_spread.h"

#include <array>

#include <QLabel>
#include <QPushButton>

#include "core/text.h"
#include "lessons/tutorial_parts.h"
#include "widgets/program_windows.h"
#include "widgets/sheet_grid.h"
#include "widgets/sheet_panel.h"
#include "widgets/twips.h"
#include "widgets/window_setup.h"

namespace lumetra {

namespace {

// Seven data rows, the summary row 8, results written as they come.
constexpr SheetShape TutorialShape{7, 8, false};

// Where the spreadsheet sits in the window.
constexpr int SheetLeft = 240;
// Moving the sheet takes the sheet ends of the connector lines along, since OnSheet adds both
// offsets, but the texts and the other line ends are fixed window positions and must be moved by
// hand.
constexpr int SheetTop = 960;

// One value per data row of TutorialShape; Example indexes both arrays by row, so their length and
// its loop must change together. The columns add up to 290 and 27.
constexpr std::array<int, 7> ExampleA{23, 25, 31, 46, 52, 55, 58};
constexpr std::array<int, 7> ExampleB{1, 3, 4, 8, 6, 3, 2};

const char* const StartingGuide = "You can click the last raw of each column to get the total of the column.";

// A point of the spreadsheet panel, in window twips.
QPoint OnSheet(int left, int top) { return {SheetLeft + left, SheetTop + top}; }

}  // namespace

Tu_Spread::Tu_Spread(ProgramWindows& windows) : QWidget(windows.FrameWidget(), Qt::Window), windows_(windows) {
  SetUpWindow(*this, "Tu_Spread", " Tutorial:  How to Use Working Spreadsheet", TwipsSize(10560, 7560));
  // Replaces the whole set of flags, including the Qt::Window given to the base class.
  setWindowFlags(FixedDialogFlags);
  WhiteGround(*this);
  sheet_ = new SheetPanel(TutorialShape, this);
  sheet_->move(TwipsPoint(SheetLeft, SheetTop));
  // An alias for the grid inside the panel, not a second grid; it has to be set before the
  // connection below and before Example can use it.
  TableGrid = sheet_->TableGrid;
  TableGrid->SetDropsTaken(false);
  connect(TableGrid, &SheetGrid::summaryClicked, this, &Tu_Spread::SummaryClicked);
  BuildTexts();
  ExampleCmd = TutorialButton(this, "ExampleCmd", "Example", 6960, 6960);
  connect(ExampleCmd, &QPushButton::clicked, this, &Tu_Spread::Example);
  const TopicNavigation navigation = AddTopicNavigation(this, windows_, 8175, 6960);
  MainCmd = navigation.MainCmd;
  DoneCmd = navigation.DoneCmd;
  PlaceTopicWindow(*this);
}

void Tu_Spread::BuildTexts() {
  QLabel* intro = ExplainText(this, "Label1", "This spreadsheet helps the user to arrange and calculate the raw data. ",
                              240, 120, 10000, 300);
  // Taken from the intro label and reused for the guide line further down, so both stand out in
  // the same type.
  QFont bold = intro->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  intro->setFont(bold);
  ExplainText(this, "Label2", "To enter data, click a cell and type in the number.", 240, 540, 6000, 285);
  ExplainText(this, "Label3", "If you need more cells than the screen can hold, use the scrollbars to get more.",
              6960, 3000, 3360, 480);
  ExplainText(this, "Label4", "To copy a group of cells:", 6960, 960, 3360, 285);
  ExplainText(this, "Label5",
              "1. Select the cells by dragging the mouse over them; and then click the button \"COPY\".",
              6960, 1260, 3480, 720);
  ExplainText(this, "Label6",
              "2. Select the destination cells in the same way and click the button \"PASTE\".", 6960,
              1980, 3480, 480);
  ExplainText(this, "Label7", "Clean the selected cells.", 6960, 2520, 3480, 285);
  ExplainText(this, "Label8", "You can use the formula to calculate the data:", 240, 5100, 6000, 285);
  ExplainText(this, "Label9", "1. Fill the operant boxes with the column lable such as A, B, or G.", 480,
              5400, 6000, 285);
  ExplainText(this, "Label10", "2. Select an operator and drag it to the operator box.", 480, 5700, 6000, 285);
  ExplainText(this, "Label11", "3. Click the button \"Go\" to start.", 480, 6000, 6000, 285);
  ExplainText(this, "Label12", "Note: The second operator box can be either a Letter or any real number.",
              6960, 4080, 3360, 480);
  GuideLbl = ExplainText(this, "GuideLbl", StartingGuide, 240, 6480, 6600, 480);
  GuideLbl->setFont(bold);

  // Each text to the control it explains: the grid, Copy, Paste, Clean, the scroll bar, the
  // formula line, the operator palette, Go and the second operand box.
  new ConnectorLines(this, {
      {OnSheet(600, -135), OnSheet(600, 300)},
      {QPoint(6960, 1380), OnSheet(6255, 427)},
      {QPoint(6960, 2100), OnSheet(6255, 907)},
      {QPoint(6960, 2640), OnSheet(6255, 1387)},
      {QPoint(6960, 3120), OnSheet(5100, 2400)},
      {QPoint(720, 5100), OnSheet(420, 3735)},
      {QPoint(3600, 5820), OnSheet(3840, 3720)},
      {QPoint(2640, 6120), OnSheet(4860, 3735)},
      {QPoint(6960, 4200), OnSheet(3360, 3720)},
  });
}

// The example data go into columns A and B; the guide then asks for the sums.
void Tu_Spread::Example() {
  // Grid rows count from 1 here but columns from 0, hence row - 1 into the arrays: row 1 gets 23
  // and 1, row 7 gets 58 and 2.
  for (int row = 1; row <= 7; ++row) {
    TableGrid->SetCellText(row, 0, QString::fromStdString(Str(ExampleA[row - 1])));
    TableGrid->SetCellText(row, 1, QString::fromStdString(Str(ExampleB[row - 1])));
  }
  QPalette palette = GuideLbl->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  GuideLbl->setPalette(palette);
  GuideLbl->setText("Now click the last row of the first two cloumns.");
  // Nothing here clears the flag again; another press of Example just refills the cells and puts
  // the guide back to the text above.
  ExampleMode_ = true;
}

// Only columns 1 and 2 change the guide, and the order of the clicks is not tracked: a click on
// column 2 first shows the last message at once.
void Tu_Spread::SummaryClicked(int column) {
  if (!ExampleMode_) return;
  if (column == 1) GuideLbl->setText("Now fill the formula as 'C = A * B'; then click 'GO'.");
  if (column == 2) GuideLbl->setText("Congratulation. Play round by yourself.");
}

}  // namespace lumetra
