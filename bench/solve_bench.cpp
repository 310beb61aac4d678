// How long the tutor takes to solve a problem and to check a workspace: both run on every
// problem change and every Guide or Done, so they must stay far below what a student notices.
#include <benchmark/benchmark.h>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/silent_ports.h"
#include "tutor/calculation.h"
#include "tutor/diagnosis.h"
#include "tutor/evaluation.h"

namespace {

using lumetra::testing::SilentPorts;

lumetra::TutorState& LoadedState() {
  static lumetra::TutorState state;
  static bool loaded = false;
  if (!loaded) {
    lumetra::InitProblemBank(state);
    lumetra::InitNormalTable(state);
    loaded = true;
  }
  return state;
}

// The problem becomes the current one and the tutor solves it.
void Prepare(lumetra::TutorState& state, int n, SilentPorts& silent) {
  state.CurProblem = n;
  lumetra::ResetSolution(state);
  lumetra::SolveProblem(state, n, silent.dialogs);
}

// The problem whose solution has the most entries: the most rows to read, grade and summarise.
int LongestProblem(lumetra::TutorState& state, SilentPorts& silent) {
  int longest = 1;
  int most = 0;
  for (int n = 1; n <= state.ProblemCount; ++n) {
    Prepare(state, n, silent);
    if (state.SolutionCount > most) most = state.SolutionCount, longest = n;
  }
  return longest;
}

void SolveEveryProblem(benchmark::State& run) {
  lumetra::TutorState& state = LoadedState();
  SilentPorts silent;
  for (auto _ : run) {
    for (int n = 1; n <= state.ProblemCount; ++n) {
      lumetra::ResetSolution(state);
      lumetra::SolveProblem(state, n, silent.dialogs);
    }
    benchmark::DoNotOptimize(state.Solution);
  }
}
BENCHMARK(SolveEveryProblem)->Unit(benchmark::kMicrosecond);

void GradeTheSolution(benchmark::State& run) {
  lumetra::TutorState& state = LoadedState();
  SilentPorts silent;
  Prepare(state, 28, silent);
  const lumetra::WorkspaceBoxes boxes = lumetra::ShowSolution(state);
  for (auto _ : run) {
    lumetra::ReadWorkspace(state, boxes);
    lumetra::EvaluateWorkspace(state, boxes);
    benchmark::DoNotOptimize(state.Workspace);
  }
}
BENCHMARK(GradeTheSolution)->Unit(benchmark::kMicrosecond);

// Guide or Done from reading the boxes to the feedback shown. The activity log a remedy writes
// to is emptied each time, as a real run never checks a million times.
void CheckWorkspace(benchmark::State& run, const lumetra::WorkspaceBoxes& boxes) {
  lumetra::TutorState& state = LoadedState();
  SilentPorts silent;
  for (auto _ : run) {
    lumetra::CheckWork(state, boxes, silent.ports);
    state.ActivityLog.resize(1);
    state.ActivityCount = 0;
    benchmark::DoNotOptimize(state.FeedbackLines);
  }
}

// A typical check on an ordinary problem: the givens, the goal and the steps are right, the final
// answer is not.
void CheckTypicalWorkspace(benchmark::State& run) {
  SilentPorts silent;
  Prepare(LoadedState(), 28, silent);
  lumetra::WorkspaceBoxes boxes = lumetra::ShowSolution(LoadedState());
  boxes.AnswerText = "12345";
  CheckWorkspace(run, boxes);
}
BENCHMARK(CheckTypicalWorkspace)->Unit(benchmark::kMicrosecond);

// The worst check found over the bank: the longest solution with every row filled and the final
// answer wrong, so the diagnosis reads, grades and summarises the most rows.
void CheckWorstWorkspace(benchmark::State& run) {
  SilentPorts silent;
  lumetra::TutorState& state = LoadedState();
  Prepare(state, LongestProblem(state, silent), silent);
  lumetra::WorkspaceBoxes boxes = lumetra::ShowSolution(state);
  boxes.AnswerText = "12345";
  CheckWorkspace(run, boxes);
}
BENCHMARK(CheckWorstWorkspace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
