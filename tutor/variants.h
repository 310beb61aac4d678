#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/problem_bank.h"
#include "core/shared_state.h"

namespace lumetra {

struct TutorState;

// Whether a problem can be practised on fresh numbers: its texts name their numbers through
// markers (see core/problem_markers.h), so that new numbers keep the texts true.
bool CanVary(const ProblemRec& problem);

// Why the current problem has no variant, for the greyed menu item's tip; empty when it has one.
// A problem has none when its texts name no numbers through markers, or when no draw is kept
// (every one is an extreme case): draws with a generator of its own find that out, so the run's
// own draws stay as its seed makes them. Found once for each problem text and kept.
std::string NoVariantReason(TutorState& state);

// A variant of the problem: each given named by a marker and each score or frequency of the data
// moved within a plausible range of the original (the same decimals, counts and frequencies whole,
// an sd above 0, a score inside the data's range), a given count following the data. A draw is
// kept only when the tutor solves it with every step defined and its answer is no extreme case (no
// proportion below .01 or above .99, no z-score beyond 3). Nothing after a bounded number of draws.
std::optional<ProblemRec> MakeVariant(const ProblemRec& original, std::mt19937& random);

// The tutor's solution table of a problem solved on its own (entries in table order), or none
// when the tutor has something to say on the way (a range error of the normal table) or finds
// nothing to do.
std::optional<std::vector<TopicEntry>> SolveAlone(const ProblemRec& problem);

// The variant's texts and givens agree with its data and the tutor can solve it: the check every
// draw passes. Exposed for tests.
bool AcceptableVariant(const ProblemRec& problem);

}  // namespace lumetra
