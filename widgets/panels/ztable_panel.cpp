/*
 * Shows the normal table as a list beside two boxes, a z-score and the area below it, and keeps
 * the three in step. Picking a line fills both boxes; either Go button looks up the other box's
 * number from its own and then moves the list to the matching line. Numbers appear in the user's
 * language but are converted back to the program's own form before a lookup or a split. The
 * widgets must all be built before Load, which fills the list and resets the boxes at the end of
 * the constructor.
 */
#include "widgets/panels/ztable_panel.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/normal_table.h"
#include "core/user_dialogs.h"
#include "tool_engines/ztable_lookup.h"
#include "widgets/controls/box_text.h"
#include "widgets/controls/language.h"
#include "widgets/controls/tips.h"
#include "widgets/controls/twips.h"
#include "widgets/hub/program_windows.h"

namespace lumetra {

namespace {

// A template so that the caller gets its own control type back and can assign it straight to a
// member. The measures are in twips.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(TwipsRect(left, top, width, height));
  return control;
}

// A label keeps its place and height; where this machine's font is wider than the one the
// window was laid out for, it grows to the right so that its text is never cut.
QLabel* FitWidth(QLabel* label) {
  // The width only ever grows: a text narrower than its place leaves the label as laid out.
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  return label;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
  return FitWidth(Place(new QLabel(text, parent), name, left, top, width, height));
}

QLabel* Heading(QWidget* parent, const char* name, const QString& text, int left, int width) {
  auto* label = Place(new QLabel(text, parent), name, left, 0, width, 285);
  QFont font("Times New Roman");
  font.setPointSizeF(ScaledPoints(12));
  // Where Times New Roman is not installed, the hint makes the font matcher look for another serif
  // face.
  font.setStyleHint(QFont::Serif);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(palette);
  // Fitting comes last because the size hint depends on the font set above.
  return FitWidth(label);
}

}  // namespace

ZTablePanel::ZTablePanel(ProgramWindows& windows, QWidget* parent)
    : QWidget(parent), windows_(windows) {
  setObjectName("ZTablePanel");
  setAccessibleName(tr("Z-table panel"));
  resize(TwipsSize(ZTablePanelWidth, ZTablePanelHeight));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ZTableViolet);
  setPalette(palette);
  BuildLookUpHalf();
  BuildDataEntryHalf();
  ApplyTips(*this);
  Load();
}

void ZTablePanel::BuildLookUpHalf() {
  Label3[0] = Heading(this, "Label3_0", tr("Look up"), 480, 930);
  // The heading of the data entry half is made here too, as the second element of the same array.
  Label3[1] = Heading(this, "Label3_1", tr("Data Entry"), 2760, 1200);
  Label4 = Label(this, "Label4", tr("Z Score"), 120, 360, 690, 195);
  Label5 = Label(this, "Label5", tr("Area Below"), 960, 360, 975, 195);
  ZTableList = Place(new QListWidget(this), "ZTableList", 240, 600, 1575, 1590);
  ZTableList->setAccessibleName(tr("Z-table"));
  // A click covers the mouse and activation covers the keyboard. Where one action raises both
  // signals, the handler just fills the boxes with the same numbers again.
  connect(ZTableList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListClicked(ZTableList->row(item)); });
  connect(ZTableList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ListClicked(ZTableList->row(item)); });
  // One pixel wide, in the space between the list, which ends at 240 + 1575 = 1815, and the right
  // half, which starts at 2280.
  Line1 = Place(new QFrame(this), "Line1", 2040, 0, TwipsPerPixel, 2400);
  Line1->setFrameShape(QFrame::VLine);
  Line1->setFrameShadow(QFrame::Plain);
  Line1->setAccessibleName(tr("Separator"));
}

void ZTablePanel::BuildDataEntryHalf() {
  Label1 = Label(this, "Label1", tr("Z Score:"), 2280, 360, 750, 195);
  ZScoreText = Place(new QLineEdit(this), "ZScoreText", 2280, 600, 1215, 285);
  ZScoreText->setAccessibleName(tr("Z Score"));
  ZGoCmd = Place(new QPushButton(tr("Go"), this), "ZGoCmd", 3720, 600, 495, 375);
  Label2 = Label(this, "Label2", tr("Area Below:"), 2280, 1080, 1035, 195);
  AreaText = Place(new QLineEdit(this), "AreaText", 2280, 1320, 1215, 285);
  AreaText->setAccessibleName(tr("Area Below"));
  AGoCmd = Place(new QPushButton(tr("Go"), this), "AGoCmd", 3720, 1320, 495, 375);
  HelpCmd = Place(new QPushButton(tr("Help"), this), "HelpCmd", 2280, 1920, 855, 375);
  OKCmd = Place(new QPushButton(tr("Done"), this), "OKCmd", 3360, 1920, 855, 375);

  // Return presses the button rather than calling the handler, so keyboard and mouse take the same
  // path and a disabled button blocks both.
  connect(ZScoreText, &QLineEdit::returnPressed, ZGoCmd, &QPushButton::click);
  connect(AreaText, &QLineEdit::returnPressed, AGoCmd, &QPushButton::click);
  connect(ZGoCmd, &QPushButton::clicked, this, &ZTablePanel::ZGoClicked);
  connect(AGoCmd, &QPushButton::clicked, this, &ZTablePanel::AGoClicked);
  connect(HelpCmd, &QPushButton::clicked, this, &ZTablePanel::HelpClicked);
  connect(OKCmd, &QPushButton::clicked, this, &ZTablePanel::doneClicked);
}

// Every opening starts with the full list and blank boxes.
void ZTablePanel::Load() {
  InitNormalTable(windows_.State());
  // Each line shows its numbers in the user's language and keeps them as the program writes them.
  for (const std::string& row : ZTableRows(windows_.State(), windows_.Dialogs())) {
    // Passing the list as parent appends the item and gives the list ownership of it. Nothing here
    // clears the list first, so a second run would add all the lines again.
    auto* item = new QListWidgetItem(LocalNumbers(row), ZTableList);
    item->setData(Qt::UserRole, QString::fromStdString(row));
  }
  ZScoreText->setText(" ");
  AreaText->setText(" ");
}

void ZTablePanel::ListClicked(int row) {
  // QListWidget::row gives -1 for an item that is not in the list.
  if (row < 0) return;
  // The split works on the stored line, not on the one displayed, whose numbers may be written
  // differently in the user's language.
  const QString line = ZTableList->item(row)->data(Qt::UserRole).toString();
  const ZTableRowTexts texts = SplitZTableRow(line.toStdString());
  FillBox(ZScoreText, LocalNumber(texts.ZScore));
  FillBox(AreaText, LocalNumber(texts.Area));
}

void ZTablePanel::ZGoClicked() {
  const auto area =
      LookUpArea(windows_.State(), TypedNumber(ZScoreText->text()), windows_.Dialogs());
  // Without a result the area box and the list stay as they were.
  if (!area) return;
  FillBox(AreaText, LocalNumber(*area));
  ShowTableLine();
}

void ZTablePanel::AGoClicked() {
  const auto z = LookUpZScore(windows_.State(), TypedNumber(AreaText->text()), windows_.Dialogs());
  if (!z) return;
  FillBox(ZScoreText, LocalNumber(*z));
  // ShowTableLine reads the z-score box, so the box must be filled before this call; in the other
  // direction it already holds the number typed.
  ShowTableLine();
}

// The list scrolls to the line of the z-score shown, so the student sees where it stands.
void ZTablePanel::ShowTableLine() {
  const auto row = ZTableRowOf(TypedNumber(ZScoreText->text()));
  // A z-score without a row, or with one past the end of the list, leaves the selection and the
  // scroll position alone.
  if (!row || *row >= ZTableList->count()) return;
  // Setting the current row from code raises neither the clicked nor the activated signal, so
  // ListClicked does not run and the number typed is not overwritten by the table's.
  ZTableList->setCurrentRow(*row);
  ZTableList->scrollToItem(ZTableList->item(*row), QAbstractItemView::PositionAtCenter);
}

void ZTablePanel::HelpClicked() {
  // The adjoining literals form one translation key, so changing a word in either part loses the
  // existing translations of the whole text.
  windows_.Dialogs().Inform(DialogIcon::Exclamation, tr("Help").toStdString(),
                            tr("Click the right number in the table; Or type in a number in an "
                               "appropriate box and then click 'Go'")
                                .toStdString());
}

}  // namespace lumetra
