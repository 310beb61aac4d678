#pragma once

#include <optional>
#include <string>

#include "core/problem_bank.h"

namespace lumetra {

// A problem as a teacher writes it: plain texts, not yet cut to the bank's field widths.
struct ProblemTexts {
  std::string ProbType;
  std::string Situation;
  std::string Query;
  std::string Data;
  std::string Given;
  std::string Goal;
};

// The field a fault lies in, so that a message or a file line can point at it.
enum class ProblemField { ProbType, Situation, Query, Data, Given, Goal };

struct ProblemFault {
  ProblemField Field;
  std::string Reason;  // a sentence for the teacher
};

// The longest situation, question or data text a problem may have, in characters.
constexpr int ProblemTextLimit = 4000;

// Whether the problem has the form of the built-in ones: a type letter and a data-form digit, a
// goal the tutor knows, topic/value pairs of known topics with numbers, score data of the form
// the digit names (intervals low to high, frequencies not below 0), and every field within its
// width. The data and the given pairs are read as the bank stores them (see ToProblemRec). The
// first fault found, or none. Whether the tutor then solves it is tutor/solvable_problem.h.
std::optional<ProblemFault> CheckProblem(const ProblemTexts& texts);

// The problem as the bank holds it: the type, the given pairs and the goal trimmed, runs of blanks
// in the data and the given pairs made single blanks. Check the texts first: a text wider than
// its field is cut.
ProblemRec ToProblemRec(const ProblemTexts& texts);
// The texts of a problem of the bank, trimmed where the bank pads.
ProblemTexts TextsOf(const ProblemRec& problem);

}  // namespace lumetra
