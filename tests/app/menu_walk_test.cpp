#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/temporary_folder.h"
#include "widgets/hub/child_menus.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// The hub of the program, counting the calls that ask for the teacher's windows and the system
// information: those count as leading somewhere whatever the hub then shows.
class CountingHub final : public WindowHub {
 public:
  using WindowHub::WindowHub;
  void ShowReport() override { ++asked; WindowHub::ShowReport(); }
  void ShowSystemInfo() override { ++asked; WindowHub::ShowSystemInfo(); }
  void ShowModify() override { ++asked; WindowHub::ShowModify(); }
  int asked = 0;
};

// Every item of a menu and of its submenus, separators left out.
void CollectItems(QMenu* menu, QList<QAction*>& items) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (action->menu() != nullptr) {
      CollectItems(action->menu(), items);
    } else {
      items << action;
    }
  }
}

// Every menu item of every window of the frame does something the student can see: it opens or
// brings forward a window (a child, a window over the frame, a modal dialog), shows a message,
// runs a tutor action, changes a box or the clipboard, or ends the run.
class MenuWalkTest : public ::testing::Test {
 protected:
  MenuWalkTest() {
    state.UserMode = TeacherMode;  // every item enabled
    state.UserRec.PercentSkill = Start;
    frame.show();
    windows.OpenProblemWindows();
    windows.ShowSpread();
    windows.ShowZTable();
    windows.ShowCalculator();
  }

  // Boxes and cells hold "7", the clipboard "8", so that copying and pasting change something.
  void Prepare(QMdiSubWindow* window) {
    frame.show();
    frame.Area()->setActiveSubWindow(window);
    for (QLineEdit* box : frame.Area()->findChildren<QLineEdit*>()) {
      box->setText("7");
      if (box->window() == window->window()) box->setFocus();
    }
    for (QTableWidget* grid : frame.Area()->findChildren<QTableWidget*>()) {
      for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) grid->item(row, column)->setText("7");
      }
      grid->setCurrentCell(0, 0);
    }
    if (auto* box = window->findChild<QLineEdit*>("GivenText_0")) QTest::mouseClick(box, Qt::LeftButton);
    QGuiApplication::clipboard()->setText("8");
  }

  // What the student can see of the program.
  QStringList Seen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList seen;
    seen << QString("frame %1").arg(frame.isVisible());
    seen << QString("dialogs %1 modal %2 asked %3").arg(dialogs.shown.size()).arg(modal).arg(windows.asked);
    seen << QString("activities %1").arg(state.ActivityCount);
    seen << "clipboard " + QGuiApplication::clipboard()->text();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) seen << QString("window %1 %2").arg(window->objectName()).arg(quintptr(window));
    }
    for (QMdiSubWindow* child : frame.Area()->subWindowList()) {
      seen << QString("child %1 %2").arg(child->objectName()).arg(child->isVisible());
    }
    if (QMdiSubWindow* active = frame.Area()->activeSubWindow()) seen << "active " + active->objectName();
    for (QLineEdit* box : frame.Area()->findChildren<QLineEdit*>()) seen << box->objectName() + " " + box->text();
    for (QTableWidget* grid : frame.Area()->findChildren<QTableWidget*>()) {
      for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) seen << grid->item(row, column)->text();
      }
    }
    return seen;
  }

  // Triggers the item, closing any modal window it opens.
  void Trigger(QAction* item) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        ++modal;
        dialog->close();
      }
    });
    closer.start(0);
    item->trigger();
    QCoreApplication::processEvents();
  }

  testing::InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  CountingHub windows{state, frame, dialogs, response};
  int modal = 0;
};

TEST_F(MenuWalkTest, EveryMenuItemLeadsSomewhere) {
  int walked = 0;
  for (QMdiSubWindow* window : frame.Area()->subWindowList()) {
    auto* owner = dynamic_cast<ChildMenus*>(window->widget());
    if (owner == nullptr) continue;
    QList<QAction*> items;
    for (QMenu* menu : owner->Menus()) CollectItems(menu, items);
    for (QAction* item : items) {
      if (!item->isEnabled()) continue;
      SCOPED_TRACE((window->objectName() + " > " + item->objectName() + " \"" + item->text() + "\"").toStdString());
      Prepare(window);
      const QStringList before = Seen();
      Trigger(item);
      EXPECT_TRUE(Seen() != before) << "the item opens nothing";
      ++walked;
    }
  }
  EXPECT_GT(walked, 0);
  for (const char* window : {"Generic", "Situate", "Spread", "ZTable", "Calculator"}) {
    EXPECT_NE(frame.findChild<QWidget*>(window), nullptr) << window << " was walked";
  }
}

}  // namespace
}  // namespace lumetra
