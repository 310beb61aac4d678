/*
 * Builds the z-table tool's window around a ZTablePanel and adds its menus. An event filter on the
 * panel's two data boxes records the last one entered in activeBox_, and Copy and Paste reach that
 * box through ActiveText. The panel's doneClicked signal leads to Unload.
 */
#include "tools/ztable.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "widgets/controls/twips.h"
#include "widgets/controls/window_setup.h"
#include "widgets/hub/program_windows.h"
#include "widgets/panels/ztable_panel.h"

namespace lumetra {

ZTable::ZTable(ProgramWindows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  SetUpWindow(*this, "ZTable", tr("Z-Score Table"), TwipsSize(ZTablePanelWidth, ZTablePanelHeight));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ZTableViolet);
  setPalette(palette);
  table_ = new ZTablePanel(windows_, this);
  // The filter lets this window see the boxes' events before they do, without subclassing them.
  table_->ZScoreText->installEventFilter(this);
  table_->AreaText->installEventFilter(this);
  connect(table_, &ZTablePanel::doneClicked, this, &ZTable::Unload);
  BuildMenus();
  CloseOnEscape(*this);
  move(TwipsPoint(4500, 700));
}

void ZTable::BuildMenus() {
  MenuProgram = AddToolMenu(this, "MenuProgram", tr("Program"));
  ProgramItems = AddToolProgramItems(MenuProgram, windows_);
  EditMenu = AddToolMenu(this, "EditMenu", tr("Edit"));
  CopyItem = AddToolItem(EditMenu, "CopyItem", tr("Copy"), [this] { Copy(); });
  PasteItem = AddToolItem(EditMenu, "PasteItem", tr("Paste"), [this] { Paste(); });
  HelpMenu = AddToolMenu(this, "HelpMenu", tr("Help"));
  HowItem = AddToolItem(HelpMenu, "HowItem", tr("How to Use Z-Table"), [this] { windows_.ShowTutorial(2); });
  HelpMenu->addSeparator();
  HelpItems = AddToolHelpItems(HelpMenu, windows_, tr("On-line Label Library"));
}

// Until a box has been entered, activeBox_ keeps its initial ZScoreBox, so the z-score box is the
// default.
QLineEdit* ZTable::ActiveText() const { return activeBox_ == AreaBox ? table_->AreaText : table_->ZScoreText; }

void ZTable::Copy() { QGuiApplication::clipboard()->setText(ActiveText()->text()); }

// setText replaces the box's whole content rather than inserting at the cursor.
void ZTable::Paste() { ActiveText()->setText(QGuiApplication::clipboard()->text()); }

void ZTable::Unload() {
  // Inside an MDI area the parent is the sub-window, which has to be closed itself or its empty
  // frame would stay. With another parent or none the cast gives null and the widget closes
  // directly.
  if (auto* frameWindow = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frameWindow->close();
  } else {
    close();
  }
}

// A click into a data box, or the keyboard focus arriving there, makes it the active box.
bool ZTable::eventFilter(QObject* watched, QEvent* event) {
  // Losing focus is not handled, so the choice survives a move to a menu.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
    if (watched == table_->ZScoreText) activeBox_ = ZScoreBox;
    if (watched == table_->AreaText) activeBox_ = AreaBox;
  }
  // The base class returns false, so the box still receives the click or focus event.
  return QWidget::eventFilter(watched, event);
}

}  // namespace lumetra
