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

// ---- The two routes through the normal curve ----

// Conversions between z-scores and areas by one route: the program's table, whose range
// messages go to the student, or the exact curve.
struct Curve {
  const TutorState& state;
  UserDialogs& dialogs;
  bool exact;

  double Area(double z) const { return exact ? ExactArea(z) : ZToArea(state, z, dialogs); }
  double Z(double area) const { return exact ? ExactZ(area) : AreaToZ(state, area, dialogs); }
};

// ---- The formulas ----

// The inputs of a formula, in the order its row names them.
using Inputs = std::array<double, 3>;
using Result = double (*)(const Inputs& in, const Curve& curve);

double Ratio(const Inputs& in, const Curve&) { return Quotient(in[0], in[1]); }
double SquareRoot(const Inputs& in, const Curve&) { return Root(in[0]); }
double SumOfSquares(const Inputs& in, const Curve&) { return in[0] - in[2] * in[2] * in[1]; }
double ZOfArea(const Inputs& in, const Curve& curve) { return curve.Z(in[0]); }
double Standardised(const Inputs& in, const Curve&) { return Quotient(in[2] - in[0], in[1]); }
double Same(const Inputs& in, const Curve&) { return in[0]; }
double TScore(const Inputs& in, const Curve&) { return 50 + 10 * in[0]; }
double OnTheScale(const Inputs& in, const Curve&) { return in[1] + in[2] * in[0]; }
double Complement(const Inputs& in, const Curve&) { return 1 - in[0]; }
double AreaBelow(const Inputs& in, const Curve& curve) { return curve.Area(in[0]); }
double FromZ(const Inputs& in, const Curve&) { return in[2] * in[1] + in[0]; }
double Difference(const Inputs& in, const Curve&) { return std::fabs(in[0] - in[1]); }

// How the tutor works a topic out: by which formula number (as a teacher reads it), from which
// inputs. Of a topic's rows the first whose condition holds is used: every topic it names must
// be a given of the problem.
struct FormulaRow {
  std::string_view Topic;
  std::array<std::string_view, 2> WhenGiven;  // none: always
  int Formula;                                // 0: another topic's value, not recorded
  std::string_view Text;                   // in the teacher's language as "FormulaText"
  std::array<std::string_view, 3> Inputs;  // asked for in this order
  Result Of;
};

constexpr std::array<FormulaRow, 21> kFormulas = {{
    {"mean",
     {},
     1,
     LUMETRA_TR_NOOP("FormulaText", "mean = total-scores / number"),
     {"total-scores", "number"},
     Ratio},
    {"sd",
     {},
     2,
     LUMETRA_TR_NOOP("FormulaText", "sd = square root of variance"),
     {"variance"},
     SquareRoot},
    {"variance",
     {},
     3,
     LUMETRA_TR_NOOP("FormulaText", "variance = sum-squares / number"),
     {"sum-squares", "number"},
     Ratio},
    {"sum-squares",
     {},
     4,
     LUMETRA_TR_NOOP("FormulaText", "sum-squares = total-squares - mean * mean * number"),
     {"total-squares", "number", "mean"},
     SumOfSquares},
    {"z-score",
     {"percent-below"},
     5,
     LUMETRA_TR_NOOP("FormulaText", "z-score from the table, for percent-below"),
     {"percent-below"},
     ZOfArea},
    {"z-score",
     {"percent-above"},
     5,
     LUMETRA_TR_NOOP("FormulaText", "z-score from the table, for percent-below"),
     {"percent-below"},
     ZOfArea},
    {"z-score",
     {},
     6,
     LUMETRA_TR_NOOP("FormulaText", "z-score = (score - mean) / sd"),
     {"mean", "sd", "score"},
     Standardised},
    {"z-score2",
     {"percent-below2"},
     5,
     LUMETRA_TR_NOOP("FormulaText", "z-score2 from the table, for percent-below2"),
     {"percent-below2"},
     ZOfArea},
    {"z-score2",
     {"percent-above2"},
     5,
     LUMETRA_TR_NOOP("FormulaText", "z-score2 from the table, for percent-below2"),
     {"percent-below2"},
     ZOfArea},
    {"z-score2",
     {"mean2"},
     6,
     LUMETRA_TR_NOOP("FormulaText", "z-score2 = (score2 - mean2) / sd2"),
     {"mean2", "sd2", "score2"},
     Standardised},
    {"z-score2",
     {},
     0,
     LUMETRA_TR_NOOP("FormulaText", "z-score2 = z-score"),  // one distribution for both scores
     {"z-score"},
     Same},
    // A scale score: on the scale the problem names, else the t-score's 50 and 10.
    {"t-score",
     {"mean2", "sd2"},
     7,
     LUMETRA_TR_NOOP("FormulaText", "t-score = mean2 + sd2 * z-score"),
     {"z-score", "mean2", "sd2"},
     OnTheScale},
    {"t-score",
     {},
     7,
     LUMETRA_TR_NOOP("FormulaText", "t-score = 50 + 10 * z-score"),
     {"z-score"},
     TScore},
    {"percent-below",
     {"percent-above"},
     8,
     LUMETRA_TR_NOOP("FormulaText", "percent-below = 1 - percent-above"),
     {"percent-above"},
     Complement},
    {"percent-below",
     {},
     9,
     LUMETRA_TR_NOOP("FormulaText", "percent-below from the table, for z-score"),
     {"z-score"},
     AreaBelow},
    {"percent-below2",
     {"percent-above2"},
     8,
     LUMETRA_TR_NOOP("FormulaText", "percent-below2 = 1 - percent-above2"),
     {"percent-above2"},
     Complement},
    {"percent-below2",
     {},
     9,
     LUMETRA_TR_NOOP("FormulaText", "percent-below2 from the table, for z-score2"),
     {"z-score2"},
     AreaBelow},
    {"percent-above",
     {},
     10,
     LUMETRA_TR_NOOP("FormulaText", "percent-above = 1 - percent-below"),
     {"percent-below"},
     Complement},
    {"percent-above2",
     {},
     10,
     LUMETRA_TR_NOOP("FormulaText", "percent-above2 = 1 - percent-below2"),
     {"percent-below2"},
     Complement},
    {"score",
     {},
     11,
     LUMETRA_TR_NOOP("FormulaText", "score = z-score * sd + mean"),
     {"mean", "sd", "z-score"},
     FromZ},
    {"percent-between",
     {},
     12,
     LUMETRA_TR_NOOP("FormulaText",
                     "percent-between = difference of percent-below and percent-below2"),
     {"percent-below", "percent-below2"},
     Difference},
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

// One solving run: the table, the dialogs for range messages of the normal table, and the topics
// whose computation is under way. Every value is worked out by both routes at once, from the
// unrounded values of its inputs.
struct Solver {
  TutorState& state;
  UserDialogs& dialogs;
  // The topics whose computation is under way, innermost last: a topic that needs itself (a
  // score and a z-score, when the problem gives neither and no percentage either) reads 0
  // instead of recursing for ever. The chain of topics is never longer than the topic
  // vocabulary, so a fixed list does.
  std::array<std::string_view, 32> underWay{};
  std::size_t underWayCount = 0;

  ValueRoutes Value(std::string_view topic);

 private:
  ValueRoutes Compute(std::string_view topic);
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
  const ValueRoutes result = Compute(topic);
  --underWayCount;
  return {Finite(result.Table), Finite(result.Exact)};
}

ValueRoutes Solver::Compute(std::string_view topic) {
  const FormulaRow* row = RowFor(state, topic);
  if (row == nullptr) return {};
  Inputs table{};
  Inputs exact{};
  for (std::size_t i = 0; i < row->Inputs.size() && !row->Inputs[i].empty(); ++i) {
    const ValueRoutes input = Value(row->Inputs[i]);
    table[i] = input.Table;
    exact[i] = input.Exact;
  }
  const ValueRoutes result{row->Of(table, Curve{state, dialogs, false}),
                           row->Of(exact, Curve{state, dialogs, true})};
  if (row->Formula == 0) return result;
  AddCalc(state, topic, result);
  SetFormula(state, topic, row->Formula);
  return result;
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
      entry.Routes = {value, value};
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
