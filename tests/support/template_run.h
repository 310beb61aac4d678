#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/window_hub.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "workspace/generic.h"
#include "workspace/mdiform1.h"

namespace lumetra::testing {

// The frame with the problem windows open, for a new student unless a test says otherwise, and
// the template's controls found by their names.
class TemplateRun : public ::testing::Test {
 protected:
  void Open(int mode = StudentMode) {
    state.UserMode = mode;
    state.UserRec.PercentSkill = Start;
    windows = std::make_unique<WindowHub>(state, frame, dialogs, response);
    windows->OpenProblemWindows();
    generic = frame.findChild<Generic*>("Generic");
    ASSERT_NE(generic, nullptr);
  }

  template <class T>
  T* Control(const QString& name) {
    T* control = generic->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QLineEdit* Box(const QString& name) { return Control<QLineEdit>(name); }
  QLabel* Caption(const QString& name) { return Control<QLabel>(name); }
  void Trigger(const char* item) { Control<QAction>(item)->trigger(); }
  void Click(const QString& name) { QTest::mouseClick(Control<QWidget>(name), Qt::LeftButton); }
  void Type(const QString& box, const QString& text) {
    Click(box);
    QTest::keyClicks(Box(box), text);
  }

  // Problem n through the Problem menu.
  void GoToProblem(int n) {
    state.CurProblem = n - 1;
    Trigger("NextProbItem");
    ASSERT_EQ(state.CurProblem, n);
  }

  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FakeFeedbackView response;
  std::unique_ptr<WindowHub> windows;
  Generic* generic = nullptr;
};

}  // namespace lumetra::testing
