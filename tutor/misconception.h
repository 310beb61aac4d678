#pragma once

#include <string>
#include <string_view>

#include "tutor/ports.h"

namespace lumetra {

struct TutorState;

// The likely slip behind a wrong value of a goal or subgoal topic. The tutor works the topic out
// again from the problem's givens under each slip it knows (the other tail, the sign of z, mean
// and sd swapped, the variance for the sd, n - 1, a whole-number percentage, the z-score as the
// answer, an undivided deviation), on every route a right answer may take (each reading of the
// z-table, the exact curve, the student's accepted work in the boxes followed through), and
// returns the hint line of the first slip whose value the typed text matches as it would a right
// one (SameValue); a decimal comma in the text ("1,64", read as 1) is named before any of them.
// Empty when the value is right, when the solution has no entry for the topic, or when no slip
// gives the value. The state's own solution table is as it was when the hint is returned.
std::string MisconceptionHint(TutorState& state, const WorkspaceBoxes& boxes, std::string_view topic,
                              std::string_view typed);
// The same for a value alone, with nothing else of the student's written.
std::string MisconceptionHint(TutorState& state, std::string_view topic, std::string_view typed);

}  // namespace lumetra
