#include "tutor/calculation.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/normal_table.h"
#include "core/phrasebook.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"

namespace lumetra {

namespace {

// ---- Reading the problem's texts ----

// The text of rest before its first blank; rest loses that text and the blank. Without a blank
// the whole rest is taken.
std::string TakeUntil(std::string& rest, char separator) {
  const auto at = rest.find(separator);
  std::string token = rest.substr(0, at);
  rest.erase(0, at == std::string::npos ? rest.size() : at + 1);
  return token;
}

std::string TakeToken(std::string& rest) { return TakeUntil(rest, ' '); }

double TakeNumber(std::string& rest) { return Val(Trim(TakeToken(rest))); }

// Totals of the score data: the number of scores, their sum and the sum of their squares.
struct DataTotals {
  double Count = 0;
  double Total = 0;
  double Squares = 0;

  void Add(double score, double frequency) {
    Count += frequency;
    Total += score * frequency;
    Squares += score * score * frequency;
  }
};

// Format "2": raw scores.
void ReadScores(std::string d, DataTotals& totals) {
  while (!d.empty()) totals.Add(TakeNumber(d), 1);
}

// Format "3": score and frequency pairs. An incomplete last pair is ignored.
void ReadFrequencies(std::string d, DataTotals& totals) {
  while (!d.empty()) {
    const double score = TakeNumber(d);
    if (d.empty()) return;
    totals.Add(score, TakeNumber(d));
  }
}

// Format "4": interval and frequency pairs ("45-49 1"); an interval stands for its midpoint. An
// incomplete last pair (no hyphen, no high bound or no frequency left) is ignored.
void ReadRanges(std::string d, DataTotals& totals) {
  while (!d.empty()) {
    const double low = Val(TakeUntil(d, '-'));
    if (d.empty()) return;
    const double high = TakeNumber(d);
    if (d.empty()) return;
    totals.Add((low + high) / 2, TakeNumber(d));
  }
}

// ---- Arithmetic that never yields a NaN or an infinity ----

double Quotient(double a, double b) { return b == 0 ? 0 : Finite(a / b); }

double Root(double a) { return a < 0 ? 0 : Finite(std::sqrt(a)); }

// ---- The formulas ----

// A formula's inputs, in the order its row names them.
using Inputs = std::array<double, 3>;
using Result = double (*)(const Inputs& in);

double Ratio(const Inputs& in) { return Quotient(in[0], in[1]); }
double SquareRoot(const Inputs& in) { return Root(in[0]); }
double SumOfSquares(const Inputs& in) { return in[0] - in[2] * in[2] * in[1]; }
double Standardised(const Inputs& in) { return Quotient(in[2] - in[0], in[1]); }
double Same(const Inputs& in) { return in[0]; }
double TScore(const Inputs& in) { return 50 + 10 * in[0]; }
double OnTheScale(const Inputs& in) { return in[1] + in[2] * in[0]; }
double Complement(const Inputs& in) { return 1 - in[0]; }
double FromZ(const Inputs& in) { return in[2] * in[1] + in[0]; }
double Difference(const Inputs& in) { return std::fabs(in[0] - in[1]); }

// A formula that reads the normal curve: its first input converted, with the table or exactly.
enum class Conversion { None, AreaToZ, ZToArea };

// How the tutor works a topic out: by which formula number (as a teacher reads it), from which
// inputs. Of a topic's rows the first whose condition holds is used: every topic it names must
// be a given of the problem.
struct FormulaRow {
  std::string_view Topic;
  std::array<std::string_view, 2> WhenGiven;  // none: always
  int Formula;                                // 0: another topic's value, not recorded
  std::string_view Text;                   // in the teacher's language as "FormulaText"
  std::array<std::string_view, 3> Inputs;  // asked for in this order
  Result Of;                               // none for a conversion
  Conversion Converts = Conversion::None;
};

constexpr Conversion kAreaToZ = Conversion::AreaToZ;
constexpr Conversion kZToArea = Conversion::ZToArea;

constexpr std::array<FormulaRow, 22> kFormulas = {{
    {"mean", {}, 1, LUMETRA_TR_NOOP("FormulaText", "mean = total-scores / number"),
     {"total-scores", "number"}, Ratio},
    {"sd", {}, 2, LUMETRA_TR_NOOP("FormulaText", "sd = square root of variance"),
     {"variance"}, SquareRoot},
    {"variance", {}, 3, LUMETRA_TR_NOOP("FormulaText", "variance = sum-squares / number"),
     {"sum-squares", "number"}, Ratio},
    {"sum-squares", {}, 4, LUMETRA_TR_NOOP("FormulaText", "sum-squares = total-squares - mean * mean * number"),
     {"total-squares", "number", "mean"}, SumOfSquares},
    {"z-score", {"percent-below"}, 5, LUMETRA_TR_NOOP("FormulaText", "z-score from the table, for percent-below"),
     {"percent-below"}, nullptr, kAreaToZ},
    {"z-score", {"percent-above"}, 5, LUMETRA_TR_NOOP("FormulaText", "z-score from the table, for percent-below"),
     {"percent-below"}, nullptr, kAreaToZ},
    {"z-score", {}, 6, LUMETRA_TR_NOOP("FormulaText", "z-score = (score - mean) / sd"),
     {"mean", "sd", "score"}, Standardised},
    {"z-score2", {"percent-below2"}, 5, LUMETRA_TR_NOOP("FormulaText", "z-score2 from the table, for percent-below2"),
     {"percent-below2"}, nullptr, kAreaToZ},
    {"z-score2", {"percent-above2"}, 5, LUMETRA_TR_NOOP("FormulaText", "z-score2 from the table, for percent-below2"),
     {"percent-below2"}, nullptr, kAreaToZ},
    {"z-score2", {"mean2"}, 6, LUMETRA_TR_NOOP("FormulaText", "z-score2 = (score2 - mean2) / sd2"),
     {"mean2", "sd2", "score2"}, Standardised},
    // A second score of the same distribution ("between 40 and 60").
    {"z-score2", {"score2"}, 6, LUMETRA_TR_NOOP("FormulaText", "z-score2 = (score2 - mean) / sd"),
     {"mean", "sd", "score2"}, Standardised},
    {"z-score2", {}, 0, LUMETRA_TR_NOOP("FormulaText", "z-score2 = z-score"),  // one distribution for both scores
     {"z-score"}, Same},
    // A scale score: on the scale the problem names, else the t-score's 50 and 10.
    {"t-score", {"mean2", "sd2"}, 7, LUMETRA_TR_NOOP("FormulaText", "t-score = mean2 + sd2 * z-score"),
     {"z-score", "mean2", "sd2"}, OnTheScale},
    {"t-score", {}, 7, LUMETRA_TR_NOOP("FormulaText", "t-score = 50 + 10 * z-score"),
     {"z-score"}, TScore},
    {"percent-below", {"percent-above"}, 8, LUMETRA_TR_NOOP("FormulaText", "percent-below = 1 - percent-above"),
     {"percent-above"}, Complement},
    {"percent-below", {}, 9, LUMETRA_TR_NOOP("FormulaText", "percent-below from the table, for z-score"),
     {"z-score"}, nullptr, kZToArea},
    {"percent-below2", {"percent-above2"}, 8, LUMETRA_TR_NOOP("FormulaText", "percent-below2 = 1 - percent-above2"),
     {"percent-above2"}, Complement},
    {"percent-below2", {}, 9, LUMETRA_TR_NOOP("FormulaText", "percent-below2 from the table, for z-score2"),
     {"z-score2"}, nullptr, kZToArea},
    {"percent-above", {}, 10, LUMETRA_TR_NOOP("FormulaText", "percent-above = 1 - percent-below"),
     {"percent-below"}, Complement},
    {"percent-above2", {}, 10, LUMETRA_TR_NOOP("FormulaText", "percent-above2 = 1 - percent-below2"),
     {"percent-below2"}, Complement},
    {"score", {}, 11, LUMETRA_TR_NOOP("FormulaText", "score = z-score * sd + mean"),
     {"mean", "sd", "z-score"}, FromZ},
    {"percent-between", {}, 12, LUMETRA_TR_NOOP("FormulaText", "percent-between = difference of percent-below and percent-below2"),
     {"percent-below", "percent-below2"}, Difference},
}};

bool AllGiven(const TutorState& state, const std::array<std::string_view, 2>& topics) {
  return std::ranges::all_of(topics, [&state](std::string_view topic) {
    return topic.empty() || IsGiven(state, topic) == 1;
  });
}

// The row that works a topic out in this problem, or none (number, the totals, the second
// distribution's givens, which-larger).
const FormulaRow* RowFor(const TutorState& state, std::string_view topic) {
  for (const FormulaRow& row : kFormulas) {
    if (row.Topic == topic && AllGiven(state, row.WhenGiven)) return &row;
  }
  return nullptr;
}

// ---- Backward chaining ----

// One solving run: the table, the dialogs for range messages of the normal table, the hook that
// sees each value as it is reached, and the topics whose computation is under way. Every value is
// worked out by every route at once, from the unrounded values of its inputs.
struct Solver {
  TutorState& state;
  UserDialogs& dialogs;
  RouteHook* hook = nullptr;
  // The topics whose computation is under way, innermost last: a topic that needs itself (a
  // score and a z-score, when the problem gives neither and no percentage either) reads 0
  // instead of recursing for ever. The chain of topics is never longer than the topic
  // vocabulary, so a fixed list does.
  std::array<std::string_view, 32> underWay{};
  std::size_t underWayCount = 0;

  ValueRoutes Value(std::string_view topic);

 private:
  ValueRoutes Compute(std::string_view topic);
  ValueRoutes Apply(const FormulaRow& row, const std::array<ValueRoutes, 3>& in) const;
  double TutorsOwn(const FormulaRow& row, const Inputs& in) const;
  void Readings(const FormulaRow& row, const Inputs& in, ValueRoutes& out) const;
};

// The known value of a topic: its first given or calc entry.
const TopicEntry* KnownEntry(const TutorState& state, std::string_view topic) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    const TopicEntry& entry = state.Solution[c];
    if (entry.Topic.TrimmedView() != topic) continue;
    const std::string_view role = entry.Role.TrimmedView();
    if (role == "given" || role == "calc") return &entry;
  }
  return nullptr;
}

ValueRoutes Solver::Value(std::string_view topic) {
  if (const TopicEntry* known = KnownEntry(state, topic)) return known->Routes;
  const auto begun = underWay.begin() + static_cast<std::ptrdiff_t>(underWayCount);
  if (std::find(underWay.begin(), begun, topic) != begun || underWayCount == underWay.size()) {
    return {};
  }
  underWay[underWayCount++] = topic;
  ValueRoutes result = Compute(topic);
  --underWayCount;
  result.Table = Finite(result.Table);
  return result;
}

ValueRoutes Solver::Compute(std::string_view topic) {
  const FormulaRow* row = RowFor(state, topic);
  if (row == nullptr) return {};
  std::array<ValueRoutes, 3> in{};
  for (std::size_t i = 0; i < row->Inputs.size() && !row->Inputs[i].empty(); ++i) {
    in[i] = Value(row->Inputs[i]);
  }
  ValueRoutes result = Apply(*row, in);
  if (row->Formula == 0) return result;
  if (hook != nullptr) hook->Reached(topic, result);
  AddCalc(state, topic, result);
  SetFormula(state, topic, row->Formula);
  return result;
}

// The tutor's own value from the tutor's own inputs, and every other value from every
// combination of the inputs' values.
ValueRoutes Solver::Apply(const FormulaRow& row, const std::array<ValueRoutes, 3>& in) const {
  ValueRoutes out(Finite(TutorsOwn(row, {in[0].Table, in[1].Table, in[2].Table})));
  const std::array<std::vector<double>, 3> all{in[0].All(), in[1].All(), in[2].All()};
  for (const double a : all[0]) {
    for (const double b : all[1]) {
      for (const double c : all[2]) Readings(row, {a, b, c}, out);
    }
  }
  return out;
}

// Through the table functions, whose range messages go to the student.
double Solver::TutorsOwn(const FormulaRow& row, const Inputs& in) const {
  switch (row.Converts) {
    case Conversion::AreaToZ: return AreaToZ(state, in[0], dialogs);
    case Conversion::ZToArea: return ZToArea(state, in[0], dialogs);
    case Conversion::None: break;
  }
  return row.Of(in);
}

// Every reading of the table a student may take, and the exact curve within the table's range.
void Solver::Readings(const FormulaRow& row, const Inputs& in, ValueRoutes& out) const {
  switch (row.Converts) {
    case Conversion::AreaToZ:
      for (const double z : TableZReadings(state, in[0])) out.Add(z);
      if (in[0] > 0 && in[0] < 1) out.Add(ExactZ(in[0]));
      return;
    case Conversion::ZToArea:
      for (const double area : TableAreaReadings(state, in[0])) out.Add(area);
      if (std::fabs(in[0]) <= 4) out.Add(ExactArea(in[0]));
      return;
    case Conversion::None:
      out.Add(row.Of(in));
      return;
  }
}

// A silent stand-in for the student's dialogs while the tutor works a problem out again.
class SilentDialogs final : public UserDialogs {
 public:
  void Inform(DialogIcon, std::string_view, std::string_view) override {}
  DialogAnswer Ask(DialogIcon, std::string_view, std::string_view, DialogButtons) override {
    return DialogAnswer::Cancel;
  }
};

// Puts a value in the scratch table: over the topic's entry, or as a new calc entry.
void Put(TutorState& state, const PutValue& put) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    TopicEntry& entry = state.Solution[c];
    if (entry.Topic.TrimmedView() != put.Topic) continue;
    entry.Routes = put.Value;
    entry.Value = ToSingle(put.Value.Table);
    return;
  }
  AddCalc(state, put.Topic, put.Value);
}

}  // namespace

void SolveProblem(TutorState& state, int n, UserDialogs& dialogs) {
  PrepareSolution(state, n);
  SolveGoal(state, dialogs);
}

void PrepareSolution(TutorState& state, int n) {
  if (n < 1 || n > VariantSlot) return;
  const ProblemRec& problem = state.ProblemBank[n];
  const std::string type = problem.ProbType.Trimmed();
  const char letter = type.empty() ? ' ' : type.front();
  const char digit = type.empty() ? ' ' : type.back();
  const std::string d = Trim(problem.Data) + " ";

  LoadGivens(state, n);

  DataTotals totals;
  if (digit == '2') ReadScores(d, totals);
  else if (digit == '3') ReadFrequencies(d, totals);
  else if (digit == '4') ReadRanges(d, totals);
  else return;

  AddCalc(state, "total-scores", totals.Total);
  AddCalc(state, "number", totals.Count);
  if (letter != 'M') AddCalc(state, "total-squares", totals.Squares);
}

void LoadGivens(TutorState& state, int n) {
  if (n < 1 || n > VariantSlot) return;
  const ProblemRec& problem = state.ProblemBank[n];
  std::string g = problem.Given.Trimmed() + " ";
  // The last entry of the table is kept for the goal.
  const int lastGiven = static_cast<int>(state.Solution.size()) - 2;
  int k = 0;
  if (g != " ") {
    while (!g.empty() && k < lastGiven) {
      const std::string topic = TakeToken(g);
      const double value = TakeNumber(g);
      TopicEntry& entry = state.Solution[++k];
      entry.Topic = topic;
      entry.Value = ToSingle(value);
      entry.Routes = ValueRoutes(value);
      entry.Role = "given";
      entry.Formula = 0;
      entry.State = 0;
    }
  }
  TopicEntry& goal = state.Solution[++k];
  goal.Topic = problem.Goal.Trimmed();
  goal.Role = "goal";
  goal.State = 0;
  state.SolutionCount = k;
}

std::optional<FormulaStep> FormulaFor(const TutorState& state, std::string_view topic) {
  const FormulaRow* row = RowFor(state, TrimView(topic));
  if (row == nullptr) return std::nullopt;
  return FormulaStep{row->Topic, row->Formula, row->Text, row->Inputs};
}

ValueRoutes TopicRoutes(TutorState& state, std::string_view topic, UserDialogs& dialogs) {
  Solver solver{state, dialogs};
  return solver.Value(TrimView(topic));
}

double TopicValue(TutorState& state, std::string_view topic, UserDialogs& dialogs) {
  return TopicRoutes(state, topic, dialogs).Table;
}

const ValueRoutes* ReworkedSolution::Find(std::string_view topic) const {
  for (int c = 1; c <= Count; ++c) {
    if (Entries[c].Topic.TrimmedView() == topic) return &Entries[c].Routes;
  }
  return nullptr;
}

ReworkedSolution Rework(TutorState& state, const std::vector<PutValue>& put, RouteHook* hook) {
  const ReworkedSolution tutors{state.Solution, state.SolutionCount};
  const int last = std::min(tutors.Count, static_cast<int>(state.Solution.size()) - 1);
  // What the problem states: its givens and the totals read off its data.
  state.SolutionCount = 0;
  for (int c = 1; c <= last; ++c) {
    const TopicEntry& entry = tutors.Entries[c];
    const std::string_view role = entry.Role.TrimmedView();
    if (role == "given" || (role == "calc" && entry.Formula == 0)) {
      TopicEntry& copy = state.Solution[++state.SolutionCount];
      copy = entry;
      if (hook != nullptr) hook->Reached(copy.Topic.TrimmedView(), copy.Routes);
    }
  }
  for (const PutValue& value : put) Put(state, value);
  SilentDialogs silent;
  Solver solver{state, silent, hook};
  // Every topic the tutor worked out, in its order (innermost first), the goal last.
  std::string goal;
  for (int c = 1; c <= last; ++c) {
    const TopicEntry& entry = tutors.Entries[c];
    const std::string_view role = entry.Role.TrimmedView();
    if (role == "calc" && entry.Formula != 0) solver.Value(entry.Topic.TrimmedView());
    if (role == "goal" && goal.empty()) goal = entry.Topic.Trimmed();
  }
  if (!goal.empty()) solver.Value(goal);
  ReworkedSolution reworked{state.Solution, state.SolutionCount};
  state.Solution = tutors.Entries;
  state.SolutionCount = tutors.Count;
  return reworked;
}

void SolveGoal(TutorState& state, UserDialogs& dialogs) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    TopicEntry& goal = state.Solution[c];
    if (goal.Role.TrimmedView() != "goal") continue;
    goal.Routes = TopicRoutes(state, goal.Topic.Trimmed(), dialogs);
    goal.Value = ToSingle(goal.Routes.Table);
    return;
  }
}

}  // namespace lumetra
