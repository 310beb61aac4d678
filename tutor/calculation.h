#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shared_state.h"

namespace lumetra {

struct TutorState;
class UserDialogs;

// The tutor solves problem n itself by backward chaining over the twelve formulas; the result is
// the solution table. Range messages of the normal table go through the dialogs.
void SolveProblem(TutorState& state, int n, UserDialogs& dialogs);
// The givens, the goal entry and the data totals of problem n.
void PrepareSolution(TutorState& state, int n);
// The given pairs and the goal of problem n.
void LoadGivens(TutorState& state, int n);
// The value of a topic, computed and recorded when the table does not hold it; 0 for a topic
// that has neither an entry nor a formula. Arithmetic without a result (division by zero, the
// root of a negative number) gives 0, so no value is ever NaN or infinite.
// Every value is worked out from the unrounded values of its inputs; this is the tutor's own, as
// the solution table shows it.
double TopicValue(TutorState& state, std::string_view topic, UserDialogs& dialogs);
// The same by every route a careful student may take: each valid reading of the z-table and the
// exact normal curve.
ValueRoutes TopicRoutes(TutorState& state, std::string_view topic, UserDialogs& dialogs);
// One formula of the tutor: the topic it works out, its number (0 for another topic's value,
// which is not recorded), how a teacher reads it, and the topics it reads, in the order the tutor
// asks for them.
struct FormulaStep {
  std::string_view Topic;
  int Formula = 0;
  std::string_view Text;
  std::array<std::string_view, 3> Inputs;
};
// The formula the tutor works a topic out by in the problem whose givens the solution table
// holds; none for a topic it only reads (number, the totals, the second distribution's givens,
// which-larger).
std::optional<FormulaStep> FormulaFor(const TutorState& state, std::string_view topic);
// Computes the goal entry's value.
void SolveGoal(TutorState& state, UserDialogs& dialogs);

// Sees the values of each topic as a run of the tutor reaches them (a given or a total of the
// data first, then each topic as it is worked out) and may add to them: the student's own
// accepted value, so that the rest of the run follows the student's work through.
class RouteHook {
 public:
  virtual ~RouteHook() = default;
  virtual void Reached(std::string_view topic, ValueRoutes& routes) = 0;
};

// A value put in place of the tutor's (a slip's), by every route.
struct PutValue {
  std::string Topic;
  ValueRoutes Value;
};

// The solution table of a run that started again from what the problem states.
struct ReworkedSolution {
  std::array<TopicEntry, 21> Entries;
  int Count = 0;
  // The values of a topic the run reached; none for another.
  const ValueRoutes* Find(std::string_view topic) const;
};

// Works every topic of the state's solution out again (its subgoals in their order, the goal last)
// from what the problem states, its givens and the totals read off its data, with the values put
// in place of the tutor's and each value passing the hook as it is reached. The normal table's
// range messages are not shown. The state's own solution is as it was afterwards.
ReworkedSolution Rework(TutorState& state, const std::vector<PutValue>& put, RouteHook* hook);

}  // namespace lumetra
