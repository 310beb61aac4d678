#pragma once

#include <cstdint>

#include <QWidget>

#include "tools/tool_menus.h"
#include "widgets/hub/child_menus.h"

class QLineEdit;

namespace lumetra {

class ProgramWindows;
class ZTablePanel;

// The on-line z-table: the upper half of the normal table as a list, and look-ups from a
// z-score to the area below it and back. Every value comes from the program's normal table.
class ZTable : public QWidget, public ChildMenus {
  Q_OBJECT

 public:
  // Which data box Copy and Paste act on: the one clicked last, the z-score box before either.
  enum Box : std::int16_t { ZScoreBox = 1, AreaBox = 2 };

  explicit ZTable(ProgramWindows& windows, QWidget* parent = nullptr);

  QList<QMenu*> Menus() const override { return {MenuProgram, EditMenu, HelpMenu}; }
  Box ActiveBox() const { return activeBox_; }
  // "Done": unloads the window; in the frame its sub-window goes with it.
  void Unload();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void Copy();
  void Paste();
  QLineEdit* ActiveText() const;

  ProgramWindows& windows_;
  Box activeBox_ = ZScoreBox;

  // The list, the data boxes, "Help" and "Done".
  ZTablePanel* table_;

  QMenu* MenuProgram;
  ToolProgramItems ProgramItems;
  QMenu* EditMenu;
  QAction* CopyItem;
  QAction* PasteItem;
  QMenu* HelpMenu;
  QAction* HowItem;
  ToolHelpItems HelpItems;
};

}  // namespace lumetra
