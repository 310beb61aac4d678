/*
 * Builds the face of a spreadsheet from child widgets at fixed places and wires its buttons to the
 * grid and the formula line. The panel itself holds no cell data: Go takes the texts of the four
 * formula boxes and hands them to the grid to evaluate, while Copy and Paste carry the grid's
 * block text to and from the system clipboard. The grid and its three buttons have to exist before
 * the formula line is built, because that step chains them into the tab order and tells the grid
 * which drag sources to refuse.
 */
#include "widgets/panels/sheet_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/user_dialogs.h"
#include "widgets/controls/drag_label.h"
#include "widgets/controls/text_colours.h"
#include "widgets/controls/tips.h"
#include "widgets/controls/twips.h"
#include "widgets/panels/formula_line.h"
#include "widgets/panels/sheet_grid.h"

namespace lumetra {

namespace {

// The object name is a fixed identifier, while the caption arrives already translated, so code
// that looks the button up must go by the name.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

// No visible caption stands beside these boxes, so `words` becomes the accessible name that a
// screen reader announces.
QLineEdit* FormulaBox(QWidget* parent, const char* name, const QString& words, const QString& text,
                      const QRect& place) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setAccessibleName(words);
  box->setGeometry(place);
  return box;
}

// Changes one role in a copy of the palette and sets it back. Text is the role a line edit draws
// its content with; WindowText would leave it unchanged.
void RedText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, ReadableRed);
  widget->setPalette(palette);
}

}  // namespace

SheetPanel::SheetPanel(const SheetShape& shape, QWidget* parent) : QWidget(parent) {
  setObjectName("SheetPanel");
  setAccessibleName(tr("Spreadsheet panel"));
  resize(TwipsSize(SheetPanelWidth, SheetPanelHeight));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 255, 255));
  setPalette(palette);
  // Without this a child widget leaves its background unpainted, and the Window colour set above
  // would not show.
  setAutoFillBackground(true);
  BuildGrid(shape);
  BuildFormulaLine();
  ApplyTips(*this);
}

void SheetPanel::BuildGrid(const SheetShape& shape) {
  TableGrid = new SheetGrid(shape, this);
  TableGrid->setObjectName("TableGrid");
  TableGrid->setAccessibleName(tr("Spreadsheet"));
  TableGrid->setGeometry(TwipsRect(120, 120, 5055, 3135));
  CopyCmd = Button(this, "CopyCmd", tr("Copy"), TwipsRect(5400, 240, 855, 375));
  PasteCmd = Button(this, "PasteCmd", tr("Paste"), TwipsRect(5400, 720, 855, 375));
  CleanCmd = Button(this, "CleanCmd", tr("Clean"), TwipsRect(5400, 1200, 855, 375));
  connect(CopyCmd, &QPushButton::clicked, this, &SheetPanel::Copy);
  connect(PasteCmd, &QPushButton::clicked, this, &SheetPanel::Paste);
  connect(CleanCmd, &QPushButton::clicked, TableGrid, &SheetGrid::CleanSelection);
}

void SheetPanel::BuildFormulaLine() {
  Op1Text = FormulaBox(this, "Op1Text", tr("Result column"), " ", TwipsRect(240, 3360, 375, 375));
  Label7 = new QLabel("=", this);
  Label7->setObjectName("Label7");
  Label7->setGeometry(TwipsRect(720, 3360, 375, 375));
  Label7->setAlignment(Qt::AlignCenter);
  QFont equals = Label7->font();
  equals.setPointSizeF(ScaledPoints(13.5));
  Label7->setFont(equals);
  Op2Text =
      FormulaBox(this, "Op2Text", tr("First operand column"), " ", TwipsRect(1080, 3360, 375, 375));
  OperatorText =
      FormulaBox(this, "OperatorText", tr("Operator"), "+", TwipsRect(1560, 3360, 255, 375));
  RedText(OperatorText);
  Op3Text =
      FormulaBox(this, "Op3Text", tr("Second operand"), " ", TwipsRect(1920, 3360, 1455, 360));
  Text2 = OperatorSymbol(this, "Text2", "+", TwipsRect(3480, 3360, 255, 360));
  Text3 = OperatorSymbol(this, "Text3", "-", TwipsRect(3720, 3360, 255, 360));
  Text4 = OperatorSymbol(this, "Text4", "*", TwipsRect(3960, 3360, 255, 360));
  Text5 = OperatorSymbol(this, "Text5", "/", TwipsRect(4200, 3360, 255, 360));
  GoCmd = Button(this, "GoCmd", tr("Go"), TwipsRect(4560, 3360, 615, 375));

  formula_ = new FormulaLine(Op1Text, Op2Text, OperatorText, Op3Text, this);
  formula_->TakeSymbolsByKey({Text2, Text3, Text4, Text5});
  // Tab goes from the grid along the formula line, then to the buttons beside the grid.
  QWidget* order[] = {TableGrid, Op1Text, Op2Text, OperatorText, Op3Text, Text2, Text3,
                      Text4,     Text5,   GoCmd,   CopyCmd,      PasteCmd, CleanCmd};
  // Each call links one neighbour to the next, so the pairs must run from front to back: 13
  // widgets give 12 links, starting at index 1 because each step looks back at i - 1.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The grid would otherwise take a dropped symbol as a caption and replace the current cell's
  // text with it.
  TableGrid->RefuseDropsFrom({Text2, Text3, Text4, Text5});
  // The texts are read at the moment of the click, so Go works on what the boxes hold then.
  connect(GoCmd, &QPushButton::clicked, this, [this] { TableGrid->Go(formula_->Texts()); });
}

void SheetPanel::Copy() { QGuiApplication::clipboard()->setText(TableGrid->BlockText()); }

// The connection keeps a reference to `dialogs`, which must therefore outlive the panel. Call this
// once per panel: a second call adds a second connection, and each overflow would be reported
// twice.
void SheetPanel::ReportLeftOutTo(UserDialogs& dialogs) {
  connect(TableGrid, &SheetGrid::numbersLeftOut, this, [&dialogs](int placed, int total) {
    // With 8 of 12 numbers placed, the markers become 8, 12 and 4.
    const QString text = SheetPanel::tr("Only %1 of the %2 numbers fit in the column from the selected "
                                        "cell down; the other %3 were left out. Select a cell higher up "
                                        "and try again.")
                             .arg(placed)
                             .arg(total)
                             .arg(total - placed);
    dialogs.Inform(DialogIcon::Exclamation, SheetPanel::tr("Message").toStdString(), text.toStdString());
  });
}

// A clipboard without text yields an empty string, which goes to the grid like other text.
void SheetPanel::Paste() { TableGrid->PasteText(QGuiApplication::clipboard()->text()); }

void SheetPanel::DropOnBox(QLineEdit* box, const QString& text) { formula_->DropOn(box, text); }

}  // namespace lumetra
