#include "tutor/calculation.h"

#include <cmath>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/normal_table.h"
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

// ---- Backward chaining ----

// One solving run: the table, the dialogs for range messages of the normal table, and the topics
// whose computation is under way. A score and a z-score need each other when the problem gives
// neither and no percentage either; the inner request then reads 0 instead of recursing for ever.
struct Solver {
  TutorState& state;
  UserDialogs& dialogs;
  // The topics whose computation is under way, innermost last: a topic that needs itself
  // reads 0 instead of recursing for ever. The chain of topics is never longer than the topic
  // vocabulary, so a fixed list does.
  std::array<std::string_view, 32> underWay{};
  std::size_t underWayCount = 0;

  double Value(const std::string& topic);

 private:
  double Compute(const std::string& topic);
  double Record(const std::string& topic, double result, int formula) {
    AddCalc(state, topic, result);
    SetFormula(state, topic, formula);
    return result;
  }
  double ZFromArea(const std::string& areaTopic) {
    return AreaToZ(state, Value(areaTopic), dialogs);
  }
};

// The known value of a topic: its first given or calc entry, read back as stored.
const TopicEntry* KnownEntry(const TutorState& state, const std::string& topic) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    const TopicEntry& entry = state.Solution[c];
    if (entry.Topic.TrimmedView() != topic) continue;
    const std::string_view role = entry.Role.TrimmedView();
    if (role == "given" || role == "calc") return &entry;
  }
  return nullptr;
}

double Solver::Value(const std::string& topic) {
  if (const TopicEntry* known = KnownEntry(state, topic)) return known->Value;
  const auto begun = underWay.begin() + static_cast<std::ptrdiff_t>(underWayCount);
  if (std::find(underWay.begin(), begun, topic) != begun || underWayCount == underWay.size()) {
    return 0;
  }
  underWay[underWayCount++] = topic;
  const double result = Finite(Compute(topic));
  --underWayCount;
  return result;
}

double Solver::Compute(const std::string& topic) {
  if (topic == "mean") {
    const double total = Value("total-scores");
    return Record(topic, Quotient(total, Value("number")), 1);
  }
  if (topic == "sd") return Record(topic, Root(Value("variance")), 2);
  if (topic == "variance") {
    const double sumSquares = Value("sum-squares");
    return Record(topic, Quotient(sumSquares, Value("number")), 3);
  }
  if (topic == "sum-squares") {
    const double squares = Value("total-squares");
    const double number = Value("number");
    const double mean = Value("mean");
    return Record(topic, squares - mean * mean * number, 4);
  }
  if (topic == "z-score") {
    if (IsGiven(state, "percent-below") == 1 || IsGiven(state, "percent-above") == 1) {
      return Record(topic, ZFromArea("percent-below"), 5);
    }
    const double mean = Value("mean");
    const double sd = Value("sd");
    return Record(topic, Quotient(Value("score") - mean, sd), 6);
  }
  if (topic == "z-score2") {
    if (IsGiven(state, "percent-below2") == 1 || IsGiven(state, "percent-above2") == 1) {
      return Record(topic, ZFromArea("percent-below2"), 5);
    }
    if (IsGiven(state, "mean2") == 1) {
      const double mean2 = Value("mean2");
      const double sd2 = Value("sd2");
      return Record(topic, Quotient(Value("score2") - mean2, sd2), 6);
    }
    return Value("z-score");  // one distribution for both scores: nothing recorded
  }
  if (topic == "t-score") return Record(topic, 50 + 10 * Value("z-score"), 7);
  if (topic == "percent-below") {
    if (IsGiven(state, "percent-above") == 1) return Record(topic, 1 - Value("percent-above"), 8);
    return Record(topic, ZToArea(state, Value("z-score"), dialogs), 9);
  }
  if (topic == "percent-below2") {
    if (IsGiven(state, "percent-above2") == 1) {
      return Record(topic, 1 - Value("percent-above2"), 8);
    }
    return Record(topic, ZToArea(state, Value("z-score2"), dialogs), 9);
  }
  if (topic == "percent-above") return Record(topic, 1 - Value("percent-below"), 10);
  if (topic == "percent-above2") return Record(topic, 1 - Value("percent-below2"), 10);
  if (topic == "score") {
    const double mean = Value("mean");
    const double sd = Value("sd");
    return Record(topic, Value("z-score") * sd + mean, 11);
  }
  if (topic == "percent-between") {
    const double below = Value("percent-below");
    return Record(topic, std::fabs(below - Value("percent-below2")), 12);
  }
  return 0;  // no formula: number, totals, the second distribution's givens, which-larger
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

double TopicValue(TutorState& state, std::string_view topic, UserDialogs& dialogs) {
  Solver solver{state, dialogs};
  return solver.Value(Trim(topic));
}

void SolveGoal(TutorState& state, UserDialogs& dialogs) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (state.Solution[c].Role.TrimmedView() != "goal") continue;
    const double value = TopicValue(state, state.Solution[c].Topic.Trimmed(), dialogs);
    state.Solution[c].Value = ToSingle(Finite(value));
    return;
  }
}

}  // namespace lumetra
