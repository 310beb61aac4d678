#include "workspace/info.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// Once the information window is up, clicks on the named part of it; false when it never came.
void ClickInfoWhenShown(const char* part, bool& shown) {
  QTimer::singleShot(0, [part, &shown] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* info = qobject_cast<Info*>(window);
      if (info == nullptr || !info->isVisible()) continue;
      shown = true;
      EXPECT_EQ(info->windowTitle(), "Information");
      EXPECT_EQ(info->Label2->text(), "The Lumetra project");
      QWidget* target = info->objectName() == part ? info : info->findChild<QWidget*>(part);
      QTest::mouseClick(target, Qt::LeftButton);
      if (info->isVisible()) info->reject();
    }
  });
}

// A click on the window, its picture or any label closes it.
TEST(Info, AClickAnywhereClosesIt) {
  for (const char* part : {"Info", "Picture1", "Label1", "Label5"}) {
    Info info;
    bool shown = false;
    ClickInfoWhenShown(part, shown);
    EXPECT_EQ(info.exec(), QDialog::Accepted) << part;
    EXPECT_TRUE(shown) << part;
  }
}

// The keys of a dialog's default and cancel buttons close it too.
TEST(Info, EnterSpaceAndEscapeCloseIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
    Info info;
    QTimer::singleShot(0, &info, [&info, key] { QTest::keyClick(&info, key); });
    EXPECT_EQ(info.exec(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted) << key;
  }
}

// "About" of the workspace and of the situation window opens it.
TEST(Info, AboutOpensIt) {
  TutorState state;
  state.UserMode = StudentMode;
  state.UserRec.PercentSkill = Start;
  MDIForm1 frame;
  testing::RecordingDialogs dialogs;
  testing::FakeFeedbackView response;
  WindowHub windows(state, frame, dialogs, response);
  frame.show();
  windows.OpenProblemWindows();
  for (const char* owner : {"Generic", "Situate"}) {
    QWidget* child = frame.findChild<QWidget*>(owner);
    ASSERT_NE(child, nullptr) << owner;
    auto* about = child->findChild<QAction*>("AboutItem");
    ASSERT_NE(about, nullptr) << owner;
    bool shown = false;
    ClickInfoWhenShown("Label3", shown);
    about->trigger();
    EXPECT_TRUE(shown) << owner;
  }
}

}  // namespace
}  // namespace lumetra
