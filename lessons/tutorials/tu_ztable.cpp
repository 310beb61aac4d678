#include "lessons/tutorials/tu_ztable.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "lessons/tutorials/tutorial_parts.h"
#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/ztable_panel.h"

namespace lumetra {

namespace {

// Where the z-table sits in the window.
constexpr int TableLeft = 480;
constexpr int TableTop = 1560;

QPoint OnTable(int left, int top) { return {TableLeft + left, TableTop + top}; }

}  // namespace

Tu_ZTable::Tu_ZTable(ProgramWindows& windows)
    : QWidget(windows.FrameWidget(), FixedDialogFlags), windows_(windows) {
  SetUpWindow(*this, "Tu_ZTable", tr("Tutorial:  How to Use an On-line Z-Score Table"),
              TwipsSize(10560, 6240));
  WhiteGround(*this);
  Table = new ZTablePanel(windows_, this);
  Table->move(TwipsPoint(TableLeft, TableTop));
  connect(Table, &ZTablePanel::doneClicked, this, [this] { windows_.CloseZTable(); });
  BuildTexts();
  const TopicNavigation navigation = AddTopicNavigation(this, windows_, 8175, 5640);
  MainCmd = navigation.MainCmd;
  DoneCmd = navigation.DoneCmd;
  PlaceTopicWindow(*this);
}

void Tu_ZTable::BuildTexts() {
  QLabel* intro =
      ExplainText(this, "Label1", tr("There are two ways to look up a z-table."), 240, 120, 10000, 300);
  QFont bold = intro->font();
  bold.setPointSizeF(ScaledPoints(9.75));
  bold.setBold(true);
  intro->setFont(bold);
  ExplainText(this, "Label2",
              tr("One is to look up the z-table by moving the scrollbar. The z-score and area-below are "
              "arranged in order."),
              240, 600, 4680, 480);
  ExplainText(this, "Label6", tr("If you want to use a negative z-score, you have to use Data Entry."), 5400,
              600, 4920, 480);
  ExplainText(this, "Label3",
              tr("When you found the z-score or the area below,  you may click on the number, the two "
              "figures will automatically pop up in the boxes on the right."),
              240, 4320, 4920, 720);
  ExplainText(this, "Label4",
              tr("Another way of search is to use the data boxes. You can enter a z-score in the Z-score "
              "box and click 'GO' beside it. The result will be in the Aear Below box. If you enter a "
              "percentile, the z-score will pop up in the Z-score box."),
              5400, 1560, 4920, 1200);
  ExplainText(this, "Label5", tr("The system will find the closest the number if it is not on the z-table."),
              5400, 3000, 4920, 480);

  // From beside each text to beside what it explains, through room that holds no text and none
  // of the table's numbers: the list's scroll bar, the list from below, the z-score's Go, the
  // area box (between the two Go buttons) and the Data Entry heading, just after its text however
  // long the language writes it.
  const QLabel* entry = Table->Label3[1];
  const int entryEnd =
      static_cast<int>(std::lround(TwipsOfPixels(entry->x() + std::min(entry->width(), entry->sizeHint().width())))) + 30;
  new ConnectorLines(this, {
      {QPoint(2580, 1080), OnTable(1815, 1440)},
      {QPoint(1500, 4320), OnTable(1020, 2205)},
      {QPoint(5400, 1665), OnTable(4230, 780)},
      {QPoint(5400, 2340), OnTable(3510, 1350)},
      {QPoint(5400, 720), OnTable(entryEnd, 150)},
  });
}

}  // namespace lumetra
