#pragma once

#include "tutor/ports.h"

namespace lumetra {

struct TutorState;

// Copies the boxes into Workspace (0 goal, 1 to 9 given, 10 to 18 subgoals).
void ReadWorkspace(TutorState& state, const WorkspaceBoxes& boxes);
// Sets the state codes of the workspace and the solution; the blank tests read the box texts.
void EvaluateWorkspace(TutorState& state, const WorkspaceBoxes& boxes);
// ValueRight when both values round to the same hundredth (halves to even), else ValueWrong. The
// values are taken in single precision, as the workspace and the solution hold them, and scaled
// and rounded so.
int SameValue(double tutorValue, double studentValue);
// Empty boxes.
WorkspaceBoxes ClearWorkspace();
// The tutor's solution written into boxes.
WorkspaceBoxes ShowSolution(const TutorState& state);

}  // namespace lumetra
