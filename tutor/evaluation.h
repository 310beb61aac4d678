#pragma once

#include <string>
#include <string_view>

#include "core/shared_state.h"
#include "tutor/ports.h"

namespace lumetra {

struct TutorState;

// Copies the boxes into Workspace (0 goal, 1 to 9 given, 10 to 18 subgoals).
void ReadWorkspace(TutorState& state, const WorkspaceBoxes& boxes);
// Sets the state codes of the workspace and the solution; the blank tests read the box texts.
void EvaluateWorkspace(TutorState& state, const WorkspaceBoxes& boxes);
// ValueRight when the value the student typed is what a careful student gets from the tutor's
// value by either route, rounded to the decimals typed (at least two); else ValueWrong.
int SameValue(const ValueRoutes& tutorValue, std::string_view studentText);
// The text of a value box for workspace entry w (0 goal, 1 to 9 given, 10 to 18 subgoal).
const std::string& ValueText(const WorkspaceBoxes& boxes, int w);
// Empty boxes.
WorkspaceBoxes ClearWorkspace();
// The tutor's solution written into boxes.
WorkspaceBoxes ShowSolution(const TutorState& state);

}  // namespace lumetra
