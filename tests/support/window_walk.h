#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

#include "app/feedback_windows.h"
#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temporary_folder.h"
#include "workspace/mdiform1.h"

namespace lumetra::testing {

// Plays the student in every modal window the moment it is open: Look sees the window first; the
// feedback windows are then followed to the next one they offer (Response's Why, Explain2's More),
// and every other window is closed as Escape would.
class ModalWalker {
 public:
  explicit ModalWalker(std::function<void(QWidget&)> look = [](QWidget&) {}) : look_(std::move(look)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { WalkActiveModal(); });
    timer_.start();
  }

  // How many times a modal window was met.
  int Met() const { return met_; }

 private:
  struct FollowRow {
    const char* Window;
    const char* Button;
  };
  static constexpr FollowRow FollowTable[] = {{"Response", "WhyCmd"}, {"Explain2", "MoreCmd"}};

  void WalkActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    ++met_;
    look_(*modal);
    for (const FollowRow& row : FollowTable) {
      if (modal->objectName() != QLatin1String(row.Window)) continue;
      auto* button = modal->findChild<QAbstractButton*>(row.Button);
      if (button != nullptr && button->isVisible()) {
        button->click();
        return;
      }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }

  std::function<void(QWidget&)> look_;
  QTimer timer_;
  int met_ = 0;
};

// The windows of their own (the tutorials and their contents) that are open now, beside the frame.
inline QList<QWidget*> OwnWindowsBeside(const QWidget& frame) {
  QList<QWidget*> open;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != &frame && window->isVisible()) open << window;
  }
  return open;
}

// A teacher signed in, in class, in an empty working folder: the frame shown, the real feedback
// windows, recorded message boxes. The state of every whole-program walk.
struct TeacherSession {
  TeacherSession() {
    state.UserName = "Ann";
    state.UserMode = TeacherMode;
    state.InClass = "yes";
    frame.show();
  }

  InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FeedbackWindows feedback{&frame};
  WindowHub windows{state, frame, dialogs, feedback};
};

}  // namespace lumetra::testing
