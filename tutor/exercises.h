#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/problem_bank.h"

namespace lumetra {

// The six probing exercises: two on the descriptive statistics of a small score table, four on
// the normal distribution.
constexpr int ExerciseCount = 6;

// Exercise n (1 to 6) as a problem record: ProbType the kind ("1" table, "2" normal
// distribution), Situation the text, Query the score table as blank-separated tokens (a heading
// pair first; empty when there is none), Data the answer key as pairs of an attribute name and
// its value. A number outside 1 to 6 gives exercise 1.
ProblemRec ExerciseProblem(int exerciseNo);

// Blank-separated tokens taken two at a time: the table's rows, the answer key's attributes. A
// last token without its partner pairs with an empty text.
std::vector<std::pair<std::string, std::string>> TokenPairs(std::string_view text);

// An attribute name of an answer key or a heading of the score table ("Tota_Score") as the
// student reads it.
std::string ShownExerciseName(std::string_view name);

// The verdict on one attribute: its name followed by " is Right." when the two values read as
// the same number (leading-number conversion; an empty box reads as 0), " is Wrong." otherwise.
std::string ExerciseVerdict(std::string_view name, std::string_view expected, std::string_view given);

}  // namespace lumetra
