#pragma once

#include <optional>
#include <string>

#include "core/problem_file.h"

namespace lumetra {

struct ProblemRec;
struct TutorState;

// Whether the tutor really solves a problem: it is solved as a student would be given it, and
// every step of the solution must be defined. No step may read a topic that the problem neither
// gives nor lets the tutor work out (the tutor would read it as 0), divide by zero, take the root
// of a negative number or leave the normal table; the sd and the number must be above 0,
// percentages between 0 and 1, a standard deviation needs at least two different scores, and the
// goal must be something the tutor computes. The form of the fields (core/problem_check.h) is
// checked first. The reason as a sentence that names the failing step, or none.
std::optional<std::string> UnsolvableReason(const ProblemRec& problem);

// The first problem of the bank in use (1 to ProblemCount) that the tutor cannot solve, named
// with its number: "The tutor cannot solve problem 3: ...". None when every one passes.
std::optional<std::string> UnsolvableInBank(const TutorState& state);

// Reads a problem file as ReadProblemFile does, then refuses the whole file, naming the problem
// and its first line, when the tutor cannot solve one of its problems.
ProblemFileResult ReadSolvableProblemFile(const std::string& path);
// Writes the bank as WriteProblemFile does, once every problem in use passes the check; a bank
// with a problem the tutor cannot solve is refused and nothing is written.
ProblemFileResult WriteSolvableProblemFile(const TutorState& state, const std::string& path);

}  // namespace lumetra
