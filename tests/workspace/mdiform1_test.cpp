/*
 * Checks the frame window around the program's child windows: its menu bar shows the menus of the
 * active child, and ShowChild hands back the same subwindow when called again for a child it
 * already holds. MenuChild stands in for a real window by offering a single menu.
 */
#include "workspace/mdiform1.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "widgets/controls/mnemonics.h"
#include "widgets/hub/child_menus.h"

namespace lumetra {
namespace {

class MenuChild : public QWidget, public ChildMenus {
 public:
  explicit MenuChild(const QString& menuTitle) : menu_(menuTitle, this) {}
  // Menus() is const but has to return pointers to non-const menus, so the constness of the member
  // is cast away.
  QList<QMenu*> Menus() const override { return {const_cast<QMenu*>(&menu_)}; }

 private:
  QMenu menu_;
};

QStringList MenuTitles(const MDIForm1& frame) {
  QStringList titles;
  for (QAction* action : frame.menuBar()->actions()) titles << WithoutMnemonic(action->text());
  return titles;
}

TEST(MDIForm1, MenuBarFollowsTheActiveChild) {
  MDIForm1 frame;
  EXPECT_EQ(frame.windowTitle(), "Generic Template-based Design for Problem Solving");
  EXPECT_EQ(frame.objectName(), "MDIForm1");
  frame.show();
  auto* first = new MenuChild("Program");
  auto* second = new MenuChild("Tools");
  QMdiSubWindow* firstWindow = frame.ShowChild(first);
  frame.ShowChild(second);
  EXPECT_EQ(MenuTitles(frame), QStringList{"Tools"});
  frame.Area()->setActiveSubWindow(firstWindow);
  EXPECT_EQ(MenuTitles(frame), QStringList{"Program"});
}

TEST(MDIForm1, ShowingAChildTwiceKeepsOneWindow) {
  MDIForm1 frame;
  auto* child = new MenuChild("Program");
  // Moved before it is wrapped, since the subwindow is expected to take over the child's position.
  child->move(20, 30);
  QMdiSubWindow* window = frame.ShowChild(child);
  EXPECT_EQ(frame.ShowChild(child), window);
  EXPECT_EQ(frame.Area()->subWindowList().size(), 1);
  EXPECT_EQ(window->pos(), QPoint(20, 30));
}

}  // namespace
}  // namespace lumetra
