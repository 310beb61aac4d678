#pragma once

#include <QWidget>

#include "widgets/child_menus.h"
#include "widgets/tool_menus.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace lumetra {

class DragLabel;
class FormulaLine;
class ProgramWindows;
class SheetGrid;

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
  void BuildGrid();
  void BuildFormulaLine();
  void BuildMenus();

  void Copy();
  void Paste();

  ProgramWindows& windows_;

  SheetGrid* TableGrid;
  QPushButton* CopyCmd;
  QPushButton* PasteCmd;
  QPushButton* CleanCmd;
  QLineEdit* Op1Text;
  QLabel* Label7;
  QLineEdit* Op2Text;
  QLineEdit* OperatorText;
  QLineEdit* Op3Text;
  DragLabel* Text2;
  DragLabel* Text3;
  DragLabel* Text4;
  DragLabel* Text5;
  QPushButton* GoCmd;
  FormulaLine* formula_;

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
