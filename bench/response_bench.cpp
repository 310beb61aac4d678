// What a student waits for after a click: Done to the tutor's response painted, a menu item to
// the first paint of the window it opens (every window the workspace's menus can show), and a
// click on Animation to the moment the click handler returns. Each is timed in the real windows,
// painted offscreen; a frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/window_hub.h"
#include "bench/first_paint_watch.h"
#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "lessons/concept/instruct.h"
#include "lessons/demos/t_nd1.h"
#include "tests/support/silent_ports.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"
#include "widgets/drawing/animation.h"
#include "widgets/hub/child_menus.h"
#include "workspace/generic.h"
#include "workspace/mdiform1.h"

namespace {

using lumetra::FirstPaintWatch;
using lumetra::Generic;
using lumetra::MDIForm1;
using lumetra::TutorState;
using lumetra::WindowHub;

// The running program's windows, signed in as a teacher so that every menu item is enabled, in
// a folder of its own for the record file.
struct Program {
  Program() {
    QDir::setCurrent(folder.path());
    state.UserMode = lumetra::TeacherMode;
    frame.show();
    hub.OpenProblemWindows();
    QCoreApplication::processEvents();
    generic = frame.findChild<Generic*>();
  }
  // The activity log a remedy or a lesson writes to is emptied, as a real run never opens a
  // window a thousand times.
  void ForgetActivities() {
    state.ActivityLog.resize(1);
    state.ActivityCount = 0;
  }

  QTemporaryDir folder;
  TutorState state;
  WindowHub hub{state};
  MDIForm1& frame = hub.Frame();
  Generic* generic = nullptr;
};

// Made in main() after the application and gone before it.
Program* theProgram = nullptr;
Program& TheProgram() { return *theProgram; }

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// ---- Done to the response ----

// The problem whose solution has the most entries, with every row filled and the final answer
// wrong: the most the tutor reads, grades and summarises before it answers.
void PrepareWorstWorkspace(Program& program) {
  TutorState& state = program.state;
  lumetra::testing::SilentDialogs silent;
  int longest = 1, most = 0;
  for (int n = 1; n <= state.ProblemCount; ++n) {
    lumetra::ResetSolution(state);
    lumetra::SolveProblem(state, n, silent);
    if (state.SolutionCount > most) most = state.SolutionCount, longest = n;
  }
  state.CurProblem = longest;
  lumetra::ResetSolution(state);
  lumetra::SolveProblem(state, longest, silent);
  lumetra::WorkspaceBoxes boxes = lumetra::ShowSolution(state);
  boxes.AnswerText = "12345";
  program.generic->ApplyWorkspace(boxes);
}

void DoneToResponsePainted(benchmark::State& run) {
  Program& program = TheProgram();
  PrepareWorstWorkspace(program);
  auto* done = program.generic->findChild<QPushButton*>("DoneCmd");
  for (auto _ : run) {
    FirstPaintWatch watch(program.frame, [](QWidget& w) { return w.objectName() == "Response"; });
    done->click();  // returns when the response and any remedy are closed
    run.SetIterationTime(watch.WaitMilliseconds() / 1000);
    program.ForgetActivities();
    Settle();
  }
}
BENCHMARK(DoneToResponsePainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// ---- A menu item to its window ----

// The items of the workspace's menus that open a window: all but the problem and edit commands,
// the situation (already on the screen) and Exit.
QList<QAction*> WindowItems(Generic& generic) {
  QList<QAction*> items;
  std::function<void(QMenu*)> collect = [&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      if (action->menu() != nullptr) {
        collect(action->menu());
      } else if (action->isEnabled()) {
        items << action;
      }
    }
  };
  for (QMenu* menu : static_cast<lumetra::ChildMenus&>(generic).Menus()) {
    if (menu->objectName() == "ProblemMenu" || menu->objectName() == "EditMenu") continue;
    collect(menu);
  }
  items.removeIf([](QAction* item) {
    return item->objectName() == "ExitItem" || item->objectName() == "ItemSituation";
  });
  return items;
}

void MenuToFirstPaint(benchmark::State& run, QAction* item) {
  Program& program = TheProgram();
  for (auto _ : run) {
    program.frame.Area()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(program.generic->parentWidget()));
    FirstPaintWatch watch(program.frame, [](QWidget&) { return true; });
    item->trigger();  // a modal window returns only once painted and closed
    run.SetIterationTime(watch.WaitMilliseconds() / 1000);
    program.ForgetActivities();
    Settle();
    if (!program.generic->isVisible()) program.hub.OpenProblemWindows();  // a tutorial's Done
  }
}

// ---- Animation's click ----

// The time the click on Animation (or the demonstration's) takes to return; the motion it starts
// runs on afterwards and ends with the window.
template <typename Window>
void ClickReturn(benchmark::State& run, int topic, int pressesBefore, const char* button) {
  Program& program = TheProgram();
  const int pace = lumetra::AnimationPace();
  for (auto _ : run) {
    program.state.LessonTopic = topic;
    lumetra::SetAnimationPace(0);
    auto window = std::make_unique<Window>(program.hub);
    window->show();
    auto* press = window->template findChild<QPushButton*>(button);
    for (int i = 0; i < pressesBefore; ++i) {
      press->click();
      while (window->Motion().Running()) QCoreApplication::processEvents();
    }
    lumetra::SetAnimationPace(pace);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    press->click();
    run.SetIterationTime(clock.nsecsElapsed() / 1e9);
    window->close();
    window.reset();
    Settle();
  }
}

void RegisterClickReturns() {
  using lumetra::Instruct;
  using lumetra::T_ND1;
  const struct {
    const char* Name;
    void (*Run)(benchmark::State&);
  } clicks[] = {
      {"AnimationClickMeanLesson", [](benchmark::State& run) { ClickReturn<Instruct>(run, 1, 0, "AnimateCmd"); }},
      {"AnimationClickZScoreLesson", [](benchmark::State& run) { ClickReturn<Instruct>(run, 4, 0, "AnimateCmd"); }},
      {"AnimationClickPile", [](benchmark::State& run) { ClickReturn<T_ND1>(run, 3, 1, "PileCmd"); }},
      {"AnimationClickHistogram", [](benchmark::State& run) { ClickReturn<T_ND1>(run, 3, 2, "PileCmd"); }},
      {"AnimationClickConvergence", [](benchmark::State& run) { ClickReturn<T_ND1>(run, 3, 3, "PileCmd"); }},
  };
  for (const auto& click : clicks) {
    benchmark::RegisterBenchmark(click.Name, click.Run)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  auto made = std::make_unique<Program>();
  theProgram = made.get();
  Program& program = *made;
  RegisterClickReturns();
  for (QAction* item : WindowItems(*program.generic)) {
    // Named by its menu and caption ("Instruction: Mean" and "Probing Exercises: Mean" differ),
    // blanks as underscores: one word for the table.
    const auto* menu = qobject_cast<QMenu*>(item->parent());
    QString caption = (menu != nullptr ? menu->title() + ": " : QString()) + item->text();
    caption = caption.remove('&').remove('\'').remove(',').simplified();
    benchmark::RegisterBenchmark(("MenuToFirstPaint/" + caption.replace(' ', '_')).toStdString().c_str(),
                                 MenuToFirstPaint, item)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
