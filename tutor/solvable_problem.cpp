#include "tutor/solvable_problem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/normal_table.h"
#include "core/phrasebook.h"
#include "core/problem_check.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/calculation.h"

namespace lumetra {

namespace {

// ---- What each step of the tutor's solution reads (the engine's own formulas) ----------------

using Step = FormulaStep;

// Formulas 1 to 4 work a statistic out of the score data.
bool FromData(int formula) { return formula >= 1 && formula <= 4; }

// Why a topic that no step provides is missing, and what gives it, for the teacher.
std::string MissingHint(std::string_view topic) {
  if (topic == "total-scores") return LUMETRA_TR("SolvingText", "it comes only from score data");
  if (topic == "total-squares") {
    return LUMETRA_TR("SolvingText",
                      "it comes only from score data, in a problem whose type is not M");
  }
  if (topic == "number") return LUMETRA_TR("SolvingText", "give it, or score data");
  if (topic == "z-score2") {
    return Fill(LUMETRA_TR("SolvingText",
                           "give %1 (with %2 and %3 when it lies in a second distribution), or %4"),
                {ShownTopic("score2"), ShownTopic("mean2"), ShownTopic("sd2"),
                 ShownTopic("percent-below2")});
  }
  if (topic == "mean" || topic == "sd" || topic == "variance" || topic == "sum-squares") {
    return LUMETRA_TR("SolvingText",
                      "the problem neither gives it nor has the score data to work it out from");
  }
  return LUMETRA_TR("SolvingText",
                    "the problem does not give it, and the tutor cannot work it out");
}

std::string Number(double value) { return ShownNumber(Trim(Str(value))); }

// A formula of the engine ("z-score = (score - mean) / sd") as the teacher reads it.
std::string ShownFormula(std::string_view formula) { return Translated("FormulaText", formula); }

// ---- The values every given must have -------------------------------------------------------

bool IsPercent(std::string_view topic) { return topic.substr(0, 8) == "percent-"; }

std::optional<std::string> GivenFault(std::string_view topic, double value) {
  const std::string shown = ShownTopic(topic);
  if ((topic == "sd" || topic == "sd2" || topic == "number") && !(value > 0)) {
    return Fill(LUMETRA_TR("SolvingText", "The given %1 is %2; it must be above 0."),
                {shown, Number(value)});
  }
  if (IsPercent(topic) && !(value >= 0 && value <= 1)) {
    return Fill(LUMETRA_TR("SolvingText",
                           "The given %1 is %2; a percentage is written as a proportion from 0 to "
                           "1 (.10 for 10 %)."),
                {shown, Number(value)});
  }
  return std::nullopt;
}

// ---- The data ------------------------------------------------------------------------------

// Whether the score data hold two different scores (interval midpoints for ranges) with a
// frequency above 0, read as the tutor reads them.
bool ScoresDiffer(const ProblemRec& problem) {
  const std::string type = problem.ProbType.Trimmed();
  const char digit = type.empty() ? ' ' : type.back();
  const std::vector<std::string> tokens = SplitAtBlanks(problem.Data);
  const std::size_t stride = digit == '2' ? 1 : 2;
  std::set<double> scores;
  for (std::size_t i = 0; i + stride <= tokens.size(); i += stride) {
    if (stride == 2 && !(Val(tokens[i + 1]) > 0)) continue;
    const std::string& token = tokens[i];
    const std::size_t hyphen = token.find('-', 1);
    const double score = digit == '4' && hyphen != std::string::npos
                             ? (Val(token.substr(0, hyphen)) + Val(token.substr(hyphen + 1))) / 2
                             : Val(token);
    scores.insert(score);
  }
  return scores.size() >= 2;
}

// ---- The solution, step by step -------------------------------------------------------------

// Range messages of the normal table during the solve: kept, so that the check can name them.
class KeptMessages final : public UserDialogs {
 public:
  void Inform(DialogIcon, std::string_view, std::string_view text) override {
    if (first.empty()) first = text;
  }
  DialogAnswer Ask(DialogIcon, std::string_view, std::string_view, DialogButtons) override {
    return DialogAnswer::No;
  }
  std::string first;
};

// A fault of the solution: a topic that is missing (and the step that needs it), or a step whose
// arithmetic is not defined.
struct Fault {
  bool Missing = false;
  std::string Topic;  // the missing topic
  std::string Text;
};

class SolutionWalk {
 public:
  SolutionWalk(const TutorState& solved, const ProblemRec& problem)
      : state_(solved), problem_(problem) {}

  std::optional<Fault> Check(int entry) { return CheckEntry(entry, {}); }

 private:
  // The first given or calc entry of a topic, as the tutor reads known values.
  int Known(std::string_view topic) const {
    for (int c = 1; c <= state_.SolutionCount; ++c) {
      const TopicEntry& entry = state_.Solution[c];
      const std::string_view role = entry.Role.TrimmedView();
      if (entry.Topic.TrimmedView() == topic && (role == "given" || role == "calc")) return c;
    }
    return 0;
  }

  double ValueAt(int c) const { return state_.Solution[c].Routes.Table; }

  static Fault MissingAt(const Step& step, std::string_view input) {
    return {true, std::string(input),
            Fill(LUMETRA_TR("SolvingText", "The step \"%1\" needs %2: %3."),
                 {ShownFormula(step.Text), ShownTopic(input), MissingHint(input)})};
  }

  static Fault Undefined(const Step& step, const std::string& why) {
    return {false,
            {},
            Fill(LUMETRA_TR("SolvingText", "The step \"%1\" is not defined: %2."),
                 {ShownFormula(step.Text), why})};
  }

  // Checks the inputs of the step that produced entry c, each with the steps behind it, then the
  // step's own arithmetic. A step's inputs come before it in the table (the tutor appends
  // innermost first), so an input recorded after it was read as 0; the goal, whose entry stands
  // before the steps it needs, reads every entry.
  std::optional<Fault> CheckEntry(int c, std::vector<std::string_view> underWay) {
    const TopicEntry& entry = state_.Solution[c];
    if (entry.Formula == 0) return std::nullopt;  // a given or a total of the data
    const std::string topic = entry.Topic.Trimmed();
    const std::optional<Step> step = FormulaFor(state_, topic);
    if (!step || step->Formula != entry.Formula) return std::nullopt;
    underWay.push_back(step->Topic);
    const bool goal = entry.Role.TrimmedView() == "goal";
    std::array<int, 3> at{};
    for (std::size_t i = 0; i < step->Inputs.size() && !step->Inputs[i].empty(); ++i) {
      const std::string_view input = step->Inputs[i];
      at[i] = Known(input);
      if (at[i] == 0 || (!goal && at[i] > c)) return MissingAt(*step, input);
      std::optional<Fault> inner = CheckEntry(at[i], underWay);
      if (!inner) continue;
      // A topic that needs the one under way, or a statistic the data cannot give, is what is
      // missing here.
      const int innerFormula = state_.Solution[at[i]].Formula;
      if (inner->Missing &&
          (std::find(underWay.begin(), underWay.end(), inner->Topic) != underWay.end() ||
           (FromData(innerFormula) && !FromData(step->Formula)))) {
        return MissingAt(*step, input);
      }
      return inner;
    }
    return StepValues(*step, at);
  }

  // The arithmetic of a step with the values it reads.
  std::optional<Fault> StepValues(const Step& step, const std::array<int, 3>& at) const {
    const auto value = [&](std::size_t i) { return ValueAt(at[i]); };
    switch (step.Formula) {
      case 1:
        if (!(value(1) > 0)) {
          return Undefined(step,
                           Fill(LUMETRA_TR("SolvingText", "%1 is %2, and the mean divides by it"),
                                {ShownTopic("number"), Number(value(1))}));
        }
        break;
      case 2:
        if (value(0) < 0) {
          return Undefined(step, LUMETRA_TR("SolvingText",
                                            "the variance is negative, and it has no square root"));
        }
        if (!(value(0) > 0)) {
          return Undefined(step,
                           LUMETRA_TR("SolvingText", "the variance is 0, so the sd would be 0"));
        }
        break;
      case 3:
        if (!(value(1) > 0)) {
          return Undefined(
              step, Fill(LUMETRA_TR("SolvingText", "%1 is %2, and the variance divides by it"),
                         {ShownTopic("number"), Number(value(1))}));
        }
        if (value(1) < 2) {
          return Undefined(
              step, LUMETRA_TR("SolvingText", "a standard deviation needs at least two scores"));
        }
        break;
      case 4:
        if (state_.Solution[at[0]].Role.TrimmedView() != "calc") break;  // given, not from the data
        if (value(1) < 2) {
          return Undefined(
              step, LUMETRA_TR("SolvingText", "a standard deviation needs at least two scores"));
        }
        if (!ScoresDiffer(problem_)) {
          return Undefined(
              step, LUMETRA_TR("SolvingText",
                               "the scores of the data are all the same, so the sd would be 0"));
        }
        break;
      case 5:
        if (!(value(0) > 0 && value(0) < 1)) {
          return Undefined(step, Fill(LUMETRA_TR("SolvingText",
                                                 "%1 is %2, and the table has a z-score only for a "
                                                 "proportion between 0 and 1"),
                                      {ShownTopic(step.Inputs[0]), Number(value(0))}));
        }
        break;
      case 6:
      case 11: {
        const std::size_t sd = 1;
        if (!(value(sd) > 0)) {
          return Undefined(step, Fill(LUMETRA_TR("SolvingText", "%1 is %2; it must be above 0"),
                                      {ShownTopic(step.Inputs[sd]), Number(value(sd))}));
        }
        break;
      }
      case 9:
        if (std::fabs(value(0)) > 4) {
          return Undefined(
              step, Fill(LUMETRA_TR("SolvingText", "%1 is %2, beyond the normal table (-4 to 4)"),
                         {ShownTopic(step.Inputs[0]), Number(value(0))}));
        }
        break;
      default:
        break;
    }
    return std::nullopt;
  }

  const TutorState& state_;
  const ProblemRec& problem_;
};

std::optional<std::string> GoalFault(const TutorState& solved, int goal) {
  const TopicEntry& entry = solved.Solution[goal];
  if (entry.Formula != 0) return std::nullopt;
  const std::string topic = entry.Topic.Trimmed();
  if (IsGiven(solved, topic) == 1) {
    return Fill(
        LUMETRA_TR("SolvingText", "The goal %1 is also given, so there is nothing to work out."),
        {ShownTopic(topic)});
  }
  return Fill(LUMETRA_TR("SolvingText",
                         "The tutor has no formula for the goal %1, so it cannot work it out."),
              {ShownTopic(topic)});
}

std::optional<std::string> SolvedFault(const ProblemRec& problem) {
  auto solved = std::make_unique<TutorState>();
  InitNormalTable(*solved);
  solved->ProblemBank[1] = problem;
  ResetSolution(*solved);
  KeptMessages messages;
  SolveProblem(*solved, 1, messages);
  int goal = 0;
  for (int c = 1; c <= solved->SolutionCount; ++c) {
    const TopicEntry& entry = solved->Solution[c];
    const std::string_view role = entry.Role.TrimmedView();
    if (role == "given") {
      if (auto fault = GivenFault(entry.Topic.TrimmedView(), entry.Value)) return fault;
    } else if (role == "goal" && goal == 0) {
      goal = c;
    }
  }
  if (goal == 0) return LUMETRA_TR("SolvingText", "The problem has no goal.");
  if (auto fault = GoalFault(*solved, goal)) return fault;
  if (const std::optional<Fault> fault = SolutionWalk(*solved, problem).Check(goal))
    return fault->Text;
  if (!messages.first.empty()) {
    return Fill(LUMETRA_TR("SolvingText", "The normal table refuses a value of the solution: %1"),
                {messages.first});
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UnsolvableReason(const ProblemRec& problem) {
  if (const std::optional<ProblemFault> form = CheckProblem(TextsOf(problem))) return form->Reason;
  return SolvedFault(problem);
}

std::optional<std::string> UnsolvableInBank(const TutorState& state) {
  for (int n = 1; n <= state.ProblemCount && n <= ProblemBankSize; ++n) {
    if (const std::optional<std::string> reason = UnsolvableReason(state.ProblemBank[n])) {
      return Fill(LUMETRA_TR("SolvingText", "The tutor cannot solve problem %1: %2"),
                  {std::to_string(n), *reason});
    }
  }
  return std::nullopt;
}

ProblemFileResult ReadSolvableProblemFile(const std::string& path) {
  ProblemFileResult read = ReadProblemFile(path);
  if (!read.Ok()) return read;
  for (std::size_t i = 0; i < read.Problems.size(); ++i) {
    if (const std::optional<std::string> reason = UnsolvableReason(read.Problems[i])) {
      ProblemFileResult refused;
      refused.Line = i < read.ProblemLines.size() ? read.ProblemLines[i] : 0;
      refused.Error = Fill(LUMETRA_TR("SolvingText", "The tutor cannot solve problem %1: %2"),
                           {std::to_string(i + 1), *reason});
      return refused;
    }
  }
  return read;
}

ProblemFileResult WriteSolvableProblemFile(const TutorState& state, const std::string& path) {
  if (const std::optional<std::string> refused = UnsolvableInBank(state)) {
    ProblemFileResult result;
    result.Error = Fill(LUMETRA_TR("SolvingText", "%1 Nothing was written."), {*refused});
    return result;
  }
  return WriteProblemFile(state, path);
}

}  // namespace lumetra
