#include "lessons/tutorials/tu_spread.h"

#include <array>

#include <QLabel>
#include <QPushButton>

#include "core/text.h"
#include "lessons/tutorials/tutorial_parts.h"
#include "widgets/controls/text_colours.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/sheet_grid.h"
#include "widgets/panels/sheet_panel.h"

namespace lumetra {

namespace {

// Seven data rows, the summary row 8, results written as they come.
constexpr SheetShape TutorialShape{7, 8, false};

// Where the spreadsheet sits in the window.
constexpr int SheetLeft = 240;
constexpr int SheetTop = 960;

constexpr std::array<int, 7> ExampleA{23, 25, 31, 46, 52, 55, 58};
constexpr std::array<int, 7> ExampleB{1, 3, 4, 8, 6, 3, 2};

const char* const StartingGuide = QT_TRANSLATE_NOOP(
    "lumetra::Tu_Spread", "You can click the last raw of each column to get the total of the column.");

// A point of the spreadsheet panel, in window twips.
QPoint OnSheet(int left, int top) { return {SheetLeft + left, SheetTop + top}; }

}  // namespace

Tu_Spread::Tu_Spread(ProgramWindows& windows)
    : QWidget(windows.FrameWidget(), Qt::Window), windows_(windows) {
  SetUpWindow(*this, "Tu_Spread", tr(" Tutorial:  How to Use Working Spreadsheet"), TwipsSize(10560, 7560));
  setWindowFlags(FixedDialogFlags);
  WhiteGround(*this);
  sheet_ = new SheetPanel(TutorialShape, this);
  sheet_->move(TwipsPoint(SheetLeft, SheetTop));
  TableGrid = sheet_->TableGrid;
  TableGrid->SetDropsTaken(false);
  sheet_->ReportLeftOutTo(windows_.Dialogs());
  connect(TableGrid, &SheetGrid::summaryClicked, this, &Tu_Spread::SummaryClicked);
  BuildTexts();
  ExampleCmd = TutorialButton(this, "ExampleCmd", tr("Example"), 6960, 6960);
  connect(ExampleCmd, &QPushButton::clicked, this, &Tu_Spread::Example);
  const TopicNavigation navigation = AddTopicNavigation(this, windows_, 8175, 6960);
  MainCmd = navigation.MainCmd;
  DoneCmd = navigation.DoneCmd;
  PlaceTopicWindow(*this);
}

void Tu_Spread::BuildTexts() {
  QLabel* intro = ExplainText(this, "Label1",
                              tr("This spreadsheet helps the user to arrange and calculate the raw data. "),
                              240, 120, 10000, 300);
  QFont bold = intro->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  intro->setFont(bold);
  ExplainText(this, "Label2", tr("To enter data, click a cell and type in the number."), 240, 540, 6000, 285);
  ExplainText(this, "Label3",
              tr("If you need more cells than the screen can hold, use the scrollbars to get more."), 6960,
              3000, 3360, 480);
  ExplainText(this, "Label4", tr("To copy a group of cells:"), 6960, 960, 3360, 285);
  ExplainText(this, "Label5",
              tr("1. Select the cells by dragging the mouse over them; and then click the button \"COPY\"."),
              6960, 1260, 3480, 720);
  ExplainText(this, "Label6",
              tr("2. Select the destination cells in the same way and click the button \"PASTE\"."), 6960,
              1980, 3480, 480);
  ExplainText(this, "Label7", tr("Clean the selected cells."), 6960, 2520, 3480, 285);
  // The formula: its heading beside the line, each step under the control it names.
  ExplainText(this, "Label8", tr("You can use the formula to calculate the data:"), 6960, 3960, 3540, 480);
  ExplainText(this, "Label9", tr("1. Fill the operant boxes with the column lable such as A, B, or G."), 240,
              5040, 1860, 1260);
  ExplainText(this, "Label12", tr("Note: The second operator box can be either a Letter or any real number."),
              2160, 5040, 1560, 1320);
  ExplainText(this, "Label10", tr("2. Select an operator and drag it to the operator box."), 3780, 5040, 1380,
              1260);
  ExplainText(this, "Label11", tr("3. Click the button \"Go\" to start."), 5280, 5040, 1440, 900);
  GuideLbl = ExplainText(this, "GuideLbl", tr(StartingGuide), 240, 6480, 6600, 480);
  GuideLbl->setFont(bold);

  // Each text to the control it explains, from beside the text to beside the control, through
  // room that holds no text: the grid, Copy, Paste, Clean, the scroll bar, the formula line,
  // the operand boxes, the second operand box, the operator palette and Go.
  new ConnectorLines(this, {
      {QPoint(900, 825), OnSheet(660, 105)},
      {QPoint(6960, 1380), OnSheet(6255, 427)},
      {QPoint(6960, 2100), OnSheet(6255, 907)},
      {QPoint(6960, 2640), OnSheet(6255, 1387)},
      {QPoint(6960, 3120), OnSheet(5175, 3120)},
      {QPoint(6960, 4065), OnSheet(5175, 3540)},
      {QPoint(1500, 5040), OnSheet(1260, 3735)},
      {QPoint(2880, 5040), OnSheet(2640, 3720)},
      {QPoint(4200, 5040), OnSheet(3960, 3720)},
      {QPoint(5400, 5040), OnSheet(5010, 3735)},
  });
}

// The example data go into columns A and B; the guide then asks for the sums.
void Tu_Spread::Example() {
  for (int row = 1; row <= 7; ++row) {
    TableGrid->SetCellText(row, 0, QString::fromStdString(Str(ExampleA[row - 1])));
    TableGrid->SetCellText(row, 1, QString::fromStdString(Str(ExampleB[row - 1])));
  }
  QPalette palette = GuideLbl->palette();
  palette.setColor(QPalette::WindowText, ReadableRed);
  GuideLbl->setPalette(palette);
  GuideLbl->setText(tr("Now click the last row of the first two cloumns."));
  ExampleMode_ = true;
}

void Tu_Spread::SummaryClicked(int column) {
  if (!ExampleMode_) return;
  if (column == 1) GuideLbl->setText(tr("Now fill the formula as 'C = A * B'; then click 'GO'."));
  if (column == 2) GuideLbl->setText(tr("Congratulation. Play round by yourself."));
}

}  // namespace lumetra
