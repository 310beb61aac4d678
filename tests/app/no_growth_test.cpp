// A long session opens and closes the same windows again and again: each time, every widget it
// made must go, and the memory it took must come back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPixmapCache>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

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
#include "teacher/report.h"
#include "tests/support/window_walk.h"
#include "workspace/mdiform1.h"

namespace lumetra {
namespace {

// The heap in use: what the address sanitizer counts as allocated when it runs (freed memory
// waits in its quarantine, so the resident size says nothing), the allocator's count otherwise.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A teacher's session in the frame, with the real feedback windows and recorded message boxes.
class NoGrowthTest : public ::testing::Test, protected testing::TeacherSession {
 protected:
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
    for (QWidget* window : testing::OwnWindowsBeside(frame)) window->close();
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
};

// What a run of rounds left: the live widgets and the heap in use after each round.
struct Rounds {
  std::vector<qsizetype> Widgets;
  std::vector<double> Heap;
};

// The heap's growth per round: the median of the slopes between every two rounds. A one-off
// allocation (a cache that fills, a table that doubles) moves a few of those slopes and not their
// median; a leak moves them all by its size.
double GrowthPerRound(const std::vector<double>& heap) {
  std::vector<double> slopes;
  for (std::size_t i = 0; i < heap.size(); ++i) {
    for (std::size_t j = i + 1; j < heap.size(); ++j) {
      slopes.push_back((heap[j] - heap[i]) / static_cast<double>(j - i));
    }
  }
  if (slopes.empty()) return 0;
  std::nth_element(slopes.begin(), slopes.begin() + slopes.size() / 2, slopes.end());
  return slopes[slopes.size() / 2];
}

// A window kept alive after each round leaves a hundred kilobytes or more. A round leaves 10 to 20
// inside Qt, whatever the build: the style's pixmaps of the buttons and frames it painted, which
// clearing the pixmap cache does not give back.
constexpr double kLeakPerRound = 48 * 1024;

class NoGrowthRounds : public NoGrowthTest {
 protected:
  // Warms up (the first rounds fill what Qt keeps for good: fonts, glyphs, styles, the windows
  // made once), then opens and closes everything round after round, doing alsoEachRound too.
  Rounds Run(int rounds, const std::function<void()>& alsoEachRound = [] {}) {
    for (int round = 0; round < 2; ++round) OpenAndCloseEverything();
    ForgetWhatIsKeptOnPurpose();
    modalsPerRound = closer.Met() / 2;
    Rounds after{{QApplication::allWidgets().size()}, {static_cast<double>(HeapInUse())}};
    for (int round = 0; round < rounds; ++round) {
      OpenAndCloseEverything();
      alsoEachRound();
      ForgetWhatIsKeptOnPurpose();
      after.Widgets.push_back(QApplication::allWidgets().size());
      after.Heap.push_back(static_cast<double>(HeapInUse()));
    }
    return after;
  }

  testing::ModalWalker closer;
  int modalsPerRound = 0;
};

TEST_F(NoGrowthRounds, WindowsOpenedAndClosedManyTimesLeaveNothingBehind) {
  constexpr int Count = 16;
  const Rounds after = Run(Count);
  // help, information, guide's response and explanation, a response, explanation, illustration
  EXPECT_GE(modalsPerRound, 7);
  EXPECT_EQ(closer.Met(), modalsPerRound * (2 + Count));
  EXPECT_EQ(after.Widgets, std::vector<qsizetype>(after.Widgets.size(), after.Widgets[0]));
  const double growth = GrowthPerRound(after.Heap);

  EXPECT_LT(growth, kLeakPerRound) << growth << " bytes more each round";
}

// The same measure sees a leak: a round that keeps one window alive (a report, here) grows the
// widgets every round and the heap by more than the limit.
TEST_F(NoGrowthRounds, AWindowKeptAliveEachRoundIsCaught) {
  std::vector<std::unique_ptr<QWidget>> kept;
  const Rounds after = Run(8, [&] { kept.push_back(std::make_unique<Report>(windows)); });
  EXPECT_EQ(after.Widgets.back() - after.Widgets.front(),
            8 * (after.Widgets[1] - after.Widgets[0]));
  EXPECT_GT(after.Widgets[1], after.Widgets[0]);
  EXPECT_GT(GrowthPerRound(after.Heap), kLeakPerRound);

}

}  // namespace
}  // namespace lumetra
