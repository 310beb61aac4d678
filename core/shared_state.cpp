/*
 * Manages the tutor's solution table and activity log, and translates topic, state and status
 * codes to names. ResetSolution lays out the standard rows; AddCalc, SetFormula and IsGiven then
 * find rows by trimmed topic, the first match counting. Both the table and the log count from 1,
 * with SolutionCount and ActivityCount marking the last entry in use. ValueRoutes carries the
 * alternative values that a solution row keeps beside its single-precision one.
 */
#include "core/shared_state.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/phrasebook.h"
#include "core/text.h"
#include "core/tutor_state.h"

namespace lumetra {

namespace {

// The topics in the standard order of the solution table. Each is a topic's identity, which the
// tutor, the drag data and the files use; the windows show it under its name in the language.
constexpr std::array<std::string_view, 19> kStandardOrder = {
    LUMETRA_TR_NOOP("Topic", "mean"),           LUMETRA_TR_NOOP("Topic", "sd"),
    LUMETRA_TR_NOOP("Topic", "variance"),       LUMETRA_TR_NOOP("Topic", "sum-squares"),
    LUMETRA_TR_NOOP("Topic", "z-score"),        LUMETRA_TR_NOOP("Topic", "percent-below"),
    LUMETRA_TR_NOOP("Topic", "t-score"),        LUMETRA_TR_NOOP("Topic", "number"),
    LUMETRA_TR_NOOP("Topic", "total-scores"),   LUMETRA_TR_NOOP("Topic", "total-squares"),
    LUMETRA_TR_NOOP("Topic", "score"),          LUMETRA_TR_NOOP("Topic", "percent-above"),
    LUMETRA_TR_NOOP("Topic", "mean2"),          LUMETRA_TR_NOOP("Topic", "sd2"),
    LUMETRA_TR_NOOP("Topic", "score2"),         LUMETRA_TR_NOOP("Topic", "z-score2"),
    LUMETRA_TR_NOOP("Topic", "percent-below2"), LUMETRA_TR_NOOP("Topic", "percent-above2"),
    LUMETRA_TR_NOOP("Topic", "percent-between")};

// Topic numbers 1 to 18, by position.
constexpr std::array<std::string_view, 19> kTopicNumbers = {
    "",       "mean",         "mean2",         "sd",     "sd2",           "score",
    "score2", "z-score",      "z-score2",      "t-score", "total-scores", "total-squares",
    "number", "percent-below", "percent-above", "percent-between", "variance", "percent-below2",
    "percent-above2"};

// The solution entry with the trimmed topic, or nullptr.
const TopicEntry* FindEntry(const TutorState& state, std::string_view topic) {
  // Slots above SolutionCount can still hold rows from before a reset, so the search stops at the
  // count.
  for (int c = 1; c <= state.SolutionCount; ++c) {
    if (state.Solution[c].Topic.TrimmedView() == topic) return &state.Solution[c];
  }
  return nullptr;
}

}  // namespace

std::span<const std::string_view> StandardTopics() { return kStandardOrder; }

std::string StateName(int code) {
  // Codes 1 to 6, 11 to 16 and 21 to 26, by group and kind.
  static constexpr std::array<std::array<std::string_view, 6>, 3> kNames = {{
      {LUMETRA_TR_NOOP("State", "Goal_Topic_Missing"), LUMETRA_TR_NOOP("State", "Goal_Topic_Wrong"),
       LUMETRA_TR_NOOP("State", "Goal_Topic_Right"), LUMETRA_TR_NOOP("State", "Goal_Value_Missing"),
       LUMETRA_TR_NOOP("State", "Goal_Value_Wrong"), LUMETRA_TR_NOOP("State", "Goal_Value_Right")},
      {LUMETRA_TR_NOOP("State", "Given_Topic_Missing"),
       LUMETRA_TR_NOOP("State", "Given_Topic_Wrong"), LUMETRA_TR_NOOP("State", "Given_Topic_Right"),
       LUMETRA_TR_NOOP("State", "Given_Value_Missing"),
       LUMETRA_TR_NOOP("State", "Given_Value_Wrong"), LUMETRA_TR_NOOP("State", "Given_Value_Right")},
      {LUMETRA_TR_NOOP("State", "Subgoal_Topic_Missing"),
       LUMETRA_TR_NOOP("State", "Subgoal_Topic_Wrong"),
       LUMETRA_TR_NOOP("State", "Subgoal_Topic_Right"),
       LUMETRA_TR_NOOP("State", "Subgoal_Value_Missing"),
       LUMETRA_TR_NOOP("State", "Subgoal_Value_Wrong"),
       LUMETRA_TR_NOOP("State", "Subgoal_Value_Right")},
  }};
  // The tens pick the group and the units the kind: 14 gives group 1 and kind 4,
  // "Given_Value_Missing".
  const int group = code / 10;
  const int kind = code % 10;
  // Turns away the gaps between the groups, such as 10 (kind 0) and 17 (kind 7), and codes from 30
  // up, whose group would index past the table.
  if (code <= 0 || group > 2 || kind < 1 || kind > 6) return {};
  return std::string(kNames[group][kind - 1]);
}

std::string StatusName(int status) {
  static constexpr std::array<std::string_view, 5> kNames = {
      LUMETRA_TR_NOOP("Status", "Nil"), LUMETRA_TR_NOOP("Status", "Known"),
      LUMETRA_TR_NOOP("Status", "Applied"), LUMETRA_TR_NOOP("Status", "Fail"),
      LUMETRA_TR_NOOP("Status", "Start")};
  // The names stand in the order of SkillState's values, so a status serves directly as the index.
  if (status < 0 || status > 4) return {};
  return std::string(kNames[status]);
}

int TopicIndex(std::string_view topic) {
  const std::string name = Trim(topic);
  // These numbers are not the rows of the solution table: "mean2" is number 2 but row 13.
  // "sum-squares" has a row and no number, so it gives 0.
  for (int i = 1; i < static_cast<int>(kTopicNumbers.size()); ++i) {
    if (kTopicNumbers[i] == name) return i;
  }
  return 0;
}

// Table is set before the others are added, because Add compares each value with it.
ValueRoutes::ValueRoutes(double table, std::initializer_list<double> others) : Table(table) {
  for (const double value : others) Add(value);
}

void ValueRoutes::Add(double value) {
  // Capacity limits Others alone, so All() can return one value more. NaN has to be stopped here,
  // since it equals nothing and the search for duplicates would never find it.
  if (!std::isfinite(value) || value == Table || Others.size() >= Capacity) return;
  // The comparison is exact: two values that differ only in their last bits are both kept.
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
  // Setting the count back to 19 drops any row that AddCalc had appended, though its slot is not
  // cleared.
  state.SolutionCount = static_cast<int>(kStandardOrder.size());
}

int IsGiven(const TutorState& state, std::string_view topic) {
  const TopicEntry* entry = FindEntry(state, TrimView(topic));
  // A topic that is not in the table gives 0, the same as one with another role.
  return entry != nullptr && entry->Role.TrimmedView() == "given" ? 1 : 0;
}

void AddCalc(TutorState& state, std::string_view topic, double value) {
  AddCalc(state, topic, ValueRoutes(value));
}

void AddCalc(TutorState& state, std::string_view topic, const ValueRoutes& value) {
  const std::string_view name = TrimView(topic);
  // A row already there stays untouched, whatever its role. After ResetSolution this holds for
  // each of the standard topics, so only other names are appended.
  if (FindEntry(state, name) != nullptr) return;
  // Rows start at 1, so the last usable index is size() - 1; a full table leaves the count as it
  // is.
  if (state.SolutionCount + 1 >= static_cast<int>(state.Solution.size())) return;
  TopicEntry& entry = state.Solution[++state.SolutionCount];
  entry.Topic = name;
  entry.Routes = value;
  entry.Routes.Table = Finite(value.Table);
  // Value is taken from the table value after Finite, so the single-precision figure and the
  // unrounded one come from the same number.
  entry.Value = ToSingle(entry.Routes.Table);
  entry.Role = "calc";
}

void SetFormula(TutorState& state, std::string_view topic, int formula) {
  const std::string_view name = TrimView(topic);
  // Only the first row with the topic changes; an unknown topic changes nothing.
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
  // Entry n must land at index n, with slot 0 as filler: at count 0 the log is sized to 1 and the
  // entry goes to index 1. Anything beyond the count is cut off first.
  state.ActivityLog.resize(static_cast<std::size_t>(state.ActivityCount) + 1);
  state.ActivityLog.push_back(entry);
  ++state.ActivityCount;
}

}  // namespace lumetra
