#pragma once

#include <array>
#include <cstdint>

#include <QWidget>

#include "widgets/child_menus.h"
#include "widgets/tool_menus.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumetra {

class ProgramWindows;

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  void BuildLookUpHalf();
  void BuildDataEntryHalf();
  void BuildMenus();

  // The list row clicked: its z-score and area go into the boxes.
  void ListClicked(int row);
  void ZGoClicked();
  void AGoClicked();
  void ShowTableLine();
  void HelpClicked();
  void Copy();
  void Paste();
  // "Done": unloads the window; in the frame its sub-window goes with it.
  void Unload();
  QLineEdit* ActiveText() const;

  ProgramWindows& windows_;
  Box activeBox_ = ZScoreBox;

  std::array<QLabel*, 2> Label3{};
  QLabel* Label4;
  QLabel* Label5;
  QListWidget* ZTableList;
  QFrame* Line1;
  QLabel* Label1;
  QLineEdit* ZScoreText;
  QPushButton* ZGoCmd;
  QLabel* Label2;
  QLineEdit* AreaText;
  QPushButton* AGoCmd;
  QPushButton* HelpCmd;
  QPushButton* OKCmd;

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
