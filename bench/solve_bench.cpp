// How long the tutor takes to solve a problem and to grade a workspace: both run on every
// problem change and every Guide or Done, so they must stay far below what a student notices.
#include <benchmark/benchmark.h>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"

namespace {

class SilentDialogs : public lumetra::UserDialogs {
 public:
  void Inform(lumetra::DialogIcon, std::string_view, std::string_view) override {}
  lumetra::DialogAnswer Ask(lumetra::DialogIcon, std::string_view, std::string_view,
                            lumetra::DialogButtons) override {
    return lumetra::DialogAnswer::Cancel;
  }
};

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

void SolveEveryProblem(benchmark::State& run) {
  lumetra::TutorState& state = LoadedState();
  SilentDialogs dialogs;
  for (auto _ : run) {
    for (int n = 1; n <= state.ProblemCount; ++n) {
      lumetra::ResetSolution(state);
      lumetra::SolveProblem(state, n, dialogs);
    }
    benchmark::DoNotOptimize(state.Solution);
  }
}
BENCHMARK(SolveEveryProblem);

void GradeTheSolution(benchmark::State& run) {
  lumetra::TutorState& state = LoadedState();
  SilentDialogs dialogs;
  lumetra::ResetSolution(state);
  lumetra::SolveProblem(state, 28, dialogs);
  const lumetra::WorkspaceBoxes boxes = lumetra::ShowSolution(state);
  for (auto _ : run) {
    lumetra::ReadWorkspace(state, boxes);
    lumetra::EvaluateWorkspace(state, boxes);
    benchmark::DoNotOptimize(state.Workspace);
  }
}
BENCHMARK(GradeTheSolution);

}  // namespace

BENCHMARK_MAIN();
