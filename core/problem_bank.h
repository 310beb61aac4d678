#pragma once

#include <string>
#include <string_view>

#include "core/fixed_text.h"

namespace lumetra {

struct TutorState;
class UserDialogs;

// One word problem of the bank.
struct ProblemRec {
  FixedText<2> ProbType;  // type letter and data-form digit, e.g. "M3"
  std::string Situation;
  std::string Query;
  std::string Data;       // scores, score/frequency pairs or interval/frequency pairs
  FixedText<80> Given;    // topic/value pairs separated by blanks
  FixedText<20> Goal;

  friend bool operator==(const ProblemRec&, const ProblemRec&) = default;
};

constexpr int ProblemBankSize = 50;    // entries 1 to 50; entry 0 is never used
constexpr int BuiltInProblemCount = 40;
// The entry after the bank's last possible one holds the variant being practised, if any: a
// problem like any other to the tutor, outside the bank the teacher edits.
constexpr int VariantSlot = ProblemBankSize + 1;

// Fills entries 1 to 40 with the built-in problems and sets ProblemCount to 38.
void InitProblemBank(TutorState& state);

// The first problem (1 to ProblemCount) whose type code matches the two-character pattern, where
// "W" matches anything; stores it in CurProblem and returns it, 0 when none matches. "WW" says
// that every type has been done.
int FindProblem(TutorState& state, std::string_view pattern, UserDialogs& dialogs);

// How the student sees a problem's number: "17", or "Variant of problem 17" for the variant slot.
std::string ProblemNumberText(const TutorState& state, int n);

// The teacher's changes to the bank in use (problems 1 to ProblemCount). Each returns false and
// changes nothing when it cannot be done: a number outside the bank, a full bank (50 problems),
// or the last problem, which the bank always keeps. CurProblem follows the problem the student
// is on when an insertion or a deletion before it moves it; when that problem itself is deleted,
// the one after it (or the last) takes its place. A student on a variant stays on it.
bool StoreProblem(TutorState& state, int n, const ProblemRec& problem);
bool AddProblem(TutorState& state, const ProblemRec& problem);          // after the last one
bool InsertProblem(TutorState& state, int n, ProblemRec problem);  // before problem n
bool DeleteProblem(TutorState& state, int n);

}  // namespace lumetra
