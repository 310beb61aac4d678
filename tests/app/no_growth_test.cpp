// A long session opens and closes the same windows again and again: each time, every widget it
// made must go, and the memory it took must come back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPixmapCache>
#include <QTimer>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes allocated and not yet freed (its runtime exports it;
// the compiler ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "app/feedback_windows.h"
#include "app/window_hub.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temporary_folder.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

using testing::InTemporaryFolder;
using testing::RecordingDialogs;

// The heap in use: what the address sanitizer counts as allocated when it runs (freed memory
// waits in its quarantine, so the resident size says nothing), the allocator's count otherwise.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Plays the student in every modal window the moment it is open: the feedback windows are
// followed to the next one they offer, every other window is closed as Escape would.
class ModalCloser {
 public:
  ModalCloser() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveModal(); });
    timer_.start();
  }

  int Closed() const { return closed_; }

 private:
  struct FollowRow {
    const char* Window;
    const char* Button;
  };
  static constexpr FollowRow FollowTable[] = {{"Response", "WhyCmd"}, {"Explain2", "MoreCmd"}};

  void CloseActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    ++closed_;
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

  QTimer timer_;
  int closed_ = 0;
};

// A teacher's session in the frame, with the real feedback windows and recorded message boxes.
class NoGrowthTest : public ::testing::Test {
 protected:
  NoGrowthTest() {
    state.UserName = "Ann";
    state.UserMode = TeacherMode;
    state.InClass = "yes";
    frame.show();
  }

  // Every window the program opens, each opened and then closed: the children of the frame, the
  // modal windows of the menus, the tutorials, the feedback windows and the window of every tutor
  // action.
  void OpenAndCloseEverything() {
    for (void (WindowHub::*show)() : {&WindowHub::OpenProblemWindows, &WindowHub::ShowSpread,
                                      &WindowHub::ShowZTable, &WindowHub::ShowCalculator,
                                      &WindowHub::ShowHelpTerm, &WindowHub::ShowInfo,
                                      &WindowHub::ShowReport, &WindowHub::ShowSystemInfo,
                                      &WindowHub::ShowModify, &WindowHub::ShowTutorialContents}) {
      (windows.*show)();
    }
    for (int which : {0, 1, 2}) windows.ShowTutorial(which);
    for (int code : TutorWindowCodes()) windows.RunTutorAction(code);
    frame.findChild<QPushButton*>("CueCmd")->click();  // Guide on the empty workspace
    feedback.ShowResponse(Illustrated());
    CloseWindows();
  }

  static Feedback Illustrated() {
    Feedback shown;
    shown.Headline = "Your answer is wrong.";
    shown.ExplainList = {" ", "Look at the formula."};
    shown.MoreVisible = true;
    shown.Picture.Picture = 5;
    return shown;
  }

  // The windows of their own (the tutorials), then the children of the frame; then the event
  // loop's turn: the windows go, and Qt's list of posted events is emptied (it keeps growing while
  // only the deletions are sent).
  void CloseWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != &frame && window->isVisible()) window->close();
    }
    for (QMdiSubWindow* child : frame.Area()->subWindowList()) child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // What is kept on purpose: the log of what the student did grows with the session, and Qt's
  // pixmap cache fills up to its fixed limit.
  void ForgetWhatIsKeptOnPurpose() {
    state.ActivityLog = std::vector<ActivityEntry>(1);
    state.ActivityCount = 0;
    QPixmapCache::clear();
  }

  InTemporaryFolder folder;
  TutorState state;
  MDIForm1 frame;
  RecordingDialogs dialogs;
  FeedbackWindows feedback{&frame};
  WindowHub windows{state, frame, dialogs, feedback};
};

TEST_F(NoGrowthTest, WindowsOpenedAndClosedManyTimesLeaveNothingBehind) {
  ModalCloser closer;
  // The first rounds fill what Qt keeps for good: fonts, glyphs, styles, the windows made once.
  for (int round = 0; round < 2; ++round) OpenAndCloseEverything();
  ForgetWhatIsKeptOnPurpose();
  const qsizetype widgetsBefore = QApplication::allWidgets().size();
  const std::size_t heapBefore = HeapInUse();
  const int modalsPerRound = closer.Closed() / 2;

  constexpr int Rounds = 10;
  for (int round = 0; round < Rounds; ++round) OpenAndCloseEverything();
  ForgetWhatIsKeptOnPurpose();

  // help, information, guide's response and explanation, a response, explanation, illustration
  EXPECT_GE(modalsPerRound, 7);
  EXPECT_EQ(closer.Closed(), modalsPerRound * (2 + Rounds));
  EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
  const auto grown = static_cast<long long>(HeapInUse()) - static_cast<long long>(heapBefore);
  // A round leaves a few kilobytes (a child window painted and closed leaves one or two, a modal
  // showing some bytes, in Qt); a window kept alive would leave tens of them.
  EXPECT_LT(grown, Rounds * 16 * 1024) << grown << " bytes more after " << Rounds << " rounds";
}

}  // namespace
}  // namespace lumetra
