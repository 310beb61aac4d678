#include "core/shared_state.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text.h"
#include "core/tutor_state.h"

namespace lumetra {

namespace {

// The topics in the standard order of the solution table.
constexpr std::array<std::string_view, 19> kStandardOrder = {
    "mean",  "sd",          "variance",  "sum-squares", "z-score", "percent-below", "t-score",
    "number", "total-scores", "total-squares", "score", "percent-above", "mean2",  "sd2",
    "score2", "z-score2",   "percent-below2", "percent-above2", "percent-between"};

// Topic numbers 1 to 18, by position.
constexpr std::array<std::string_view, 19> kTopicNumbers = {
    "",       "mean",         "mean2",         "sd",     "sd2",           "score",
    "score2", "z-score",      "z-score2",      "t-score", "total-scores", "total-squares",
    "number", "percent-below", "percent-above", "percent-between", "variance", "percent-below2",
    "percent-above2"};

// The solution entry with the trimmed topic, or nullptr.
const TopicEntry* FindEntry(const TutorState& state, std::string_view topic) {
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (state.Solution[c].Topic.TrimmedView() == topic) return &state.Solution[c];
  }
  return nullptr;
}

}  // namespace

std::string StateName(int code) {
  static const std::array<std::string_view, 6> kKinds = {"Topic_Missing", "Topic_Wrong",
                                                         "Topic_Right",   "Value_Missing",
                                                         "Value_Wrong",   "Value_Right"};
  const int group = code / 10;
  const int kind = code % 10;
  if (code <= 0 || group > 2 || kind < 1 || kind > 6) return {};
  static const std::array<std::string_view, 3> kGroups = {"Goal_", "Given_", "Subgoal_"};
  return std::string(kGroups[group]) + std::string(kKinds[kind - 1]);
}

std::string StatusName(int status) {
  static const std::array<std::string_view, 5> kNames = {"Nil", "Known", "Applied", "Fail", "Start"};
  if (status < 0 || status > 4) return {};
  return std::string(kNames[status]);
}

int TopicIndex(std::string_view topic) {
  const std::string name = Trim(topic);
  for (int i = 1; i < static_cast<int>(kTopicNumbers.size()); ++i) {
    if (kTopicNumbers[i] == name) return i;
  }
  return 0;
}

ValueRoutes::ValueRoutes(double table, std::initializer_list<double> others) : Table(table) {
  for (const double value : others) Add(value);
}

void ValueRoutes::Add(double value) {
  if (!std::isfinite(value) || value == Table || Others.size() >= Capacity) return;
  if (std::find(Others.begin(), Others.end(), value) == Others.end()) Others.push_back(value);
}

std::vector<double> ValueRoutes::All() const {
  std::vector<double> all{Table};
  all.insert(all.end(), Others.begin(), Others.end());
  return all;
}

void ResetSolution(TutorState& state) {
  for (int i = 0; i < static_cast<int>(kStandardOrder.size()); ++i) {
    TopicEntry& entry = state.Solution[i + 1];
    entry.Topic = kStandardOrder[i];
    entry.Value = 0;
    entry.Routes = {};
    entry.Role = "nil";
    entry.Formula = 0;
    entry.State = 0;
  }
  state.SolutionCount = static_cast<int>(kStandardOrder.size());
}

int IsGiven(const TutorState& state, std::string_view topic) {
  const TopicEntry* entry = FindEntry(state, TrimView(topic));
  return entry != nullptr && entry->Role.TrimmedView() == "given" ? 1 : 0;
}

void AddCalc(TutorState& state, std::string_view topic, double value) {
  AddCalc(state, topic, ValueRoutes(value));
}

void AddCalc(TutorState& state, std::string_view topic, const ValueRoutes& value) {
  const std::string_view name = TrimView(topic);
  if (FindEntry(state, name) != nullptr) return;
  if (state.SolutionCount + 1 >= static_cast<int>(state.Solution.size())) return;
  TopicEntry& entry = state.Solution[++state.SolutionCount];
  entry.Topic = name;
  entry.Routes = value;
  entry.Routes.Table = Finite(value.Table);
  entry.Value = ToSingle(entry.Routes.Table);
  entry.Role = "calc";
}

void SetFormula(TutorState& state, std::string_view topic, int formula) {
  const std::string_view name = TrimView(topic);
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (state.Solution[c].Topic.TrimmedView() == name) {
      state.Solution[c].Formula = static_cast<std::int16_t>(formula);
      return;
    }
  }
}

void LogActivity(TutorState& state, std::string_view category, std::string_view lesson,
                 std::string_view detail) {
  ActivityEntry entry;
  entry.Category = category;
  entry.Lesson = lesson;
  entry.Detail = detail;
  state.ActivityLog.resize(static_cast<std::size_t>(state.ActivityCount) + 1);
  state.ActivityLog.push_back(entry);
  ++state.ActivityCount;
}

}  // namespace lumetra
