#pragma once

#include <QWidget>

#include "tools/tool_menus.h"
#include "widgets/hub/child_menus.h"

class QAction;
class QLineEdit;
class QMenu;

namespace lumetra {

class ProgramWindows;
class SheetPanel;

// "Working Spreadsheet": a grid of ten data rows and a summary row in which the student does a
// problem's column arithmetic by hand, one formula line at a time. Nothing is computed unasked:
// the formula line runs on "Go", the count and the sums when a summary cell is clicked.
class Spread : public QWidget, public ChildMenus {
  Q_OBJECT

 public:
  explicit Spread(ProgramWindows& windows, QWidget* parent = nullptr);

  QList<QMenu*> Menus() const override { return {MenuProgram, MenuEdit, MenuHelp}; }

  // A caption dropped on the grid (a score or frequency of the situation window) replaces the
  // current cell's text.
  void DropOnGrid(const QString& caption);
  // A symbol (or caption) dropped on one of the formula boxes replaces its text.
  void DropOnBox(QLineEdit* box, const QString& text);

 private:
  void Load();
  void BuildMenus();

  ProgramWindows& windows_;

  // The grid (TableGrid), its buttons and the formula line.
  SheetPanel* sheet_;

  QMenu* MenuProgram;
  ToolProgramItems ProgramItems;
  QMenu* MenuEdit;
  QAction* ItemSave;
  QAction* ItemPaste;
  QAction* ItemCleanAll;
  QMenu* MenuHelp;
  QAction* ItemUseHow;
  ToolHelpItems HelpItems;
};

}  // namespace lumetra
