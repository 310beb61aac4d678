#pragma once

#include <functional>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QString>

#include "workspace/mdiform1.h"
#include "workspace/program_windows.h"

namespace lumetra {

// What the tool windows share: how they open in the frame, and their menus.

// Shows the one window of the tool in the frame, making it when there is none. Done or the close
// box unloads a tool with its sub-window, so the next showing starts afresh.
template <typename Tool>
void ShowTool(ProgramWindows& windows) {
  MDIForm1& frame = windows.Frame();
  for (QMdiSubWindow* window : frame.Area()->subWindowList()) {
    if (auto* tool = qobject_cast<Tool*>(window->widget())) {
      frame.ShowChild(tool);
      return;
    }
  }
  frame.ShowChild(new Tool(windows))->setAttribute(Qt::WA_DeleteOnClose);
}

// Menus of the tool windows. Each menu and item carries its documented name as objectName; the
// menus belong to the tool window and show in the frame's menu bar while it is active.
QMenu* AddToolMenu(QWidget* owner, const char* name, const QString& title);
QAction* AddToolItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> run);

// "Template" (the main workspace), a separator and "Exit" (saves the record, ends the program).
struct ToolProgramItems {
  QAction* ItemTemplate;
  QAction* ItemExit;
};
ToolProgramItems AddToolProgramItems(QMenu* menu, ProgramWindows& windows);

// The three tutorials and the label library, which every tool's Help menu offers.
struct ToolHelpItems {
  QAction* ItemUseTemplate;
  QAction* ItemUseSpreadsheet;
  QAction* ItemUseZTable;
  QAction* ItemLabelLib;
};
ToolHelpItems AddToolHelpItems(QMenu* menu, ProgramWindows& windows,
                               const QString& labelLibCaption = "On-line Label Library");

}  // namespace lumetra
