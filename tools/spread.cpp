/*
 * Builds the spreadsheet tool's window: a coloured widget around one SheetPanel, with three menus.
 * The constructor creates the panel first, because Load reaches through it to size the grid's
 * columns. Edit items act on the panel or its grid, while Program and Help items go to
 * ProgramWindows. Dropped text is passed straight on to the grid or the panel.
 */
#include "tools/spread.h"

#include <QAction>
#include <QMenu>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/sheet_grid.h"
#include "widgets/panels/sheet_panel.h"

namespace lumetra {

namespace {

// Columns A and B are narrower than C to G.
constexpr int NarrowColumns = 2;
constexpr int NarrowWidth = 800;
constexpr int WideWidth = 1000;

}  // namespace

Spread::Spread(ProgramWindows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  SetUpWindow(*this, "Spread", tr(" Working Spreadsheet"), TwipsSize(SheetPanelWidth, SheetPanelHeight));
  QPalette palette = this->palette();
  // palette is a copy, so the new colour takes effect only through setPalette; a child widget also
  // needs autoFillBackground to paint it.
  palette.setColor(QPalette::Window, QColor(192, 255, 255));
  setPalette(palette);
  setAutoFillBackground(true);
  sheet_ = new SheetPanel(SpreadShape, this);
  sheet_->ReportLeftOutTo(windows_.Dialogs());
  BuildMenus();
  CloseOnEscape(*this);
  Load();
}

void Spread::BuildMenus() {
  MenuProgram = AddToolMenu(this, "MenuProgram", tr("Program"));
  ProgramItems = AddToolProgramItems(MenuProgram, windows_);

  MenuEdit = AddToolMenu(this, "MenuEdit", tr("Edit"));
  // The lambda reads sheet_ when the item is triggered, not when the menu is built.
  ItemSave = AddToolItem(MenuEdit, "ItemSave", tr("Save"), [this] { sheet_->Copy(); });
  ItemPaste = AddToolItem(MenuEdit, "ItemPaste", tr("Paste"), [this] { sheet_->Paste(); });
  MenuEdit->addSeparator();
  ItemCleanAll = AddToolItem(MenuEdit, "ItemCleanAll", tr("Clean All"), [this] { sheet_->TableGrid->CleanAll(); });

  MenuHelp = AddToolMenu(this, "MenuHelp", tr("Help"));
  ItemUseHow = AddToolItem(MenuHelp, "ItemUseHow", tr("How to Use "), [this] { windows_.ShowTutorial(1); });
  MenuHelp->addSeparator();
  HelpItems = AddToolHelpItems(MenuHelp, windows_, tr("On-lin Label Library"));
}

// The headings and column widths; the grid starts empty.
void Spread::Load() {
  move(TwipsPoint(3600, 2880));
  for (int column = 0; column < SheetColumns; ++column) {
    // Widths are given in twips: columns 0 and 1 get 800, column 2 onwards 1000.
    sheet_->TableGrid->setColumnWidth(column, Twips(column < NarrowColumns ? NarrowWidth : WideWidth));
  }
}

void Spread::DropOnGrid(const QString& caption) { sheet_->TableGrid->DropOnGrid(caption); }

void Spread::DropOnBox(QLineEdit* box, const QString& text) { sheet_->DropOnBox(box, text); }

}  // namespace lumetra
