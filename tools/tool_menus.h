#pragma once

#include <functional>

#include <QAction>
#include <QMenu>
#include <QString>

#include "widgets/hub/program_windows.h"

namespace lumetra {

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

// The three tutorials and the label library, which every tool's Help menu offers; each tool
// words the library's item itself.
struct ToolHelpItems {
  QAction* ItemUseTemplate;
  QAction* ItemUseSpreadsheet;
  QAction* ItemUseZTable;
  QAction* ItemLabelLib;
};
ToolHelpItems AddToolHelpItems(QMenu* menu, ProgramWindows& windows, const QString& labelLibCaption);

}  // namespace lumetra
