#pragma once

#include <string>
#include <string_view>

#include "core/shared_state.h"
#include "tutor/calculation.h"
#include "tutor/ports.h"

namespace lumetra {

struct TutorState;

// Copies the boxes into Workspace (0 goal, 1 to 9 given, 10 to 18 subgoals).
void ReadWorkspace(TutorState& state, const WorkspaceBoxes& boxes);
// Sets the state codes of the workspace and the solution; the blank tests read the box texts.
// The student's work is followed through: a value is also right when it follows by the right
// formula from the student's own values that the tutor accepted, as they are typed; nothing
// follows from a wrong one.
void EvaluateWorkspace(TutorState& state, const WorkspaceBoxes& boxes);
// The tutor's solution worked out again with the student's work followed through: each value the
// student wrote that is accepted joins its topic's values, as typed, and what the tutor works
// out from it joins the next topics'. The state's own solution stays as it is.
ReworkedSolution FollowedThrough(TutorState& state, const WorkspaceBoxes& boxes);
// The values a student's entry for a tutor's solution entry is judged against: the tutor's own,
// and those of the student's work followed through.
ValueRoutes RightValues(const ReworkedSolution& followed, const TopicEntry& tutor);
// ValueRight when the value the student typed is one a careful student reaches by a valid
// route, rounded to the decimals typed (at least two); else ValueWrong.
int SameValue(const ValueRoutes& tutorValue, std::string_view studentText);
// The text of a value box for workspace entry w (0 goal, 1 to 9 given, 10 to 18 subgoal).
const std::string& ValueText(const WorkspaceBoxes& boxes, int w);
// Empty boxes.
WorkspaceBoxes ClearWorkspace();
// The tutor's solution written into boxes.
WorkspaceBoxes ShowSolution(const TutorState& state);

}  // namespace lumetra
