#pragma once

#include <string>
#include <vector>

#include "tutor/ports.h"

namespace lumetra {

struct TutorState;

// Guide and Done: reads and evaluates the workspace, then gives exactly one piece of feedback.
void CheckWork(TutorState& state, const WorkspaceBoxes& boxes, TutorPorts& ports);
// Reports the first missing or wrong given or goal; true when there is none.
bool CheckGivensAndGoal(TutorState& state, TutorPorts& ports);
// The case the diagnosis is about: a code such as "G_V_M, S_T_W" and the index F of the entry it
// names (a solution entry for the goal and a missing subgoal, a workspace entry for a wrong
// subgoal). The code is empty for a goal state the givens-and-goal check reports.
struct DiagnosisCase {
  std::string Code;
  int F = 0;
};
DiagnosisCase ChooseCase(const TutorState& state);
// Chooses and shows the feedback for the goal value and the subgoals.
void DiagnoseSolution(TutorState& state, const WorkspaceBoxes& boxes, TutorPorts& ports);
// The summary of the workspace, one explanation item per line.
std::vector<std::string> WriteSummary(const TutorState& state, const WorkspaceBoxes& boxes);
// The illustration of a formula number (1 to 12).
Illustration PrepareIllustration(const TutorState& state, int formula);

}  // namespace lumetra
