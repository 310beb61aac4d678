/*
 * Builds the menus that tool windows have in common. AddToolMenu makes a menu, AddToolItem adds
 * one named action with its handler, and the two group functions use AddToolItem to add fixed sets
 * of items that call ProgramWindows. They return the actions so that the window can keep them.
 */
#include "tools/tool_menus.h"

#include <QCoreApplication>
#include <utility>

namespace lumetra {

QMenu* AddToolMenu(QWidget* owner, const char* name, const QString& title) {
  // The owner becomes the menu's Qt parent and deletes it with itself.
  auto* menu = new QMenu(title, owner);
  menu->setObjectName(name);
  return menu;
}

QAction* AddToolItem(QMenu* menu, const char* name, const QString& caption,
                     std::function<void()> run) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  // With the menu as context object, the connection ends when the menu is destroyed. The handler
  // is moved into the lambda, so it lives as long as the connection.
  QObject::connect(item, &QAction::triggered, menu, [run = std::move(run)] { run(); });
  return item;
}

ToolProgramItems AddToolProgramItems(QMenu* menu, ProgramWindows& windows) {
  ToolProgramItems items{};
  // Free functions have no tr(), so the translation context is named explicitly. The handlers hold
  // windows by reference, so it must outlive the menu.
  items.ItemTemplate =
      AddToolItem(menu, "ItemTemplate", QCoreApplication::translate("ToolMenus", "Template"),
                  [&windows] { windows.ShowGeneric(); });
  menu->addSeparator();
  items.ItemExit = AddToolItem(menu, "ItemExit", QCoreApplication::translate("ToolMenus", "Exit"),
                               [&windows] { windows.ExitProgram(); });
  return items;
}

ToolHelpItems AddToolHelpItems(QMenu* menu, ProgramWindows& windows,
                               const QString& labelLibCaption) {
  ToolHelpItems items{};
  items.ItemUseTemplate =
      AddToolItem(menu, "ItemUseTemplate",
                  QCoreApplication::translate("ToolMenus", "How to Use Generic Template"),
                  [&windows] { windows.ShowTutorial(0); });
  items.ItemUseSpreadsheet =
      AddToolItem(menu, "ItemUseSpreadsheet",
                  QCoreApplication::translate("ToolMenus", "How to Use Working Spreadsheet"),
                  [&windows] { windows.ShowTutorial(1); });
  items.ItemUseZTable = AddToolItem(
      menu, "ItemUseZTable", QCoreApplication::translate("ToolMenus", "How to Use On-line Z-Table"),
      [&windows] { windows.ShowTutorial(2); });
  // This caption is used as passed in; the caller translates it.
  items.ItemLabelLib =
      AddToolItem(menu, "ItemLabelLib", labelLibCaption, [&windows] { windows.ShowHelpTerm(); });
  return items;
}

}  // namespace lumetra
