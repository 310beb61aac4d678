#include "tutor/misconception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/phrasebook.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"

namespace lumetra {

namespace {

// A value a slip puts in place of the tutor's.
struct Override {
  std::string Topic;
  double Value;
};
using Overrides = std::vector<Override>;

// The solution entry that knows a topic: a given, a subgoal or the goal.
const TopicEntry* Entry(const TutorState& state, std::string_view topic) {
  const int last = std::min(state.SolutionCount, static_cast<int>(state.Solution.size()) - 1);
  for (int c = 1; c <= last; ++c) {
    const TopicEntry& entry = state.Solution[c];
    if (entry.Topic.TrimmedView() != topic) continue;
    const std::string role = entry.Role.Trimmed();
    if (role == "given" || role == "calc" || role == "goal") return &entry;
  }
  return nullptr;
}

// The tutor's unrounded value through the z-table. Slips are worked through the table only, as
// the tutor always has: on the exact curve a slip that leaves z far off the table would trace
// every 0 or 1 to itself.
std::optional<double> TutorValue(const TutorState& state, std::string_view topic) {
  const TopicEntry* entry = Entry(state, topic);
  if (entry == nullptr) return std::nullopt;
  return entry->Routes.Table;
}

// Whether the student's text matches a value reached through the table.
bool Matches(double tableValue, std::string_view typed) {
  return SameValue(ValueRoutes{tableValue, tableValue}, typed) == ValueRight;
}

// ---- The slips: what each puts in place of the tutor's values (nothing when it cannot have
// happened in this problem) ----

// 1 - p: the area on the wrong side of the score.
Overrides OtherTail(const TutorState& state, const std::string& topic) {
  if (const auto p = TutorValue(state, topic)) return {{topic, 1 - *p}};
  return {};
}

Overrides FlippedSign(const TutorState& state, const std::string&) {
  Overrides slip;
  for (const char* z : {"z-score", "z-score2"}) {
    if (const auto value = TutorValue(state, z)) slip.push_back({z, -*value});
  }
  return slip;
}

Overrides SwappedMeanAndSd(const TutorState& state, const std::string&) {
  const auto mean = TutorValue(state, "mean");
  const auto sd = TutorValue(state, "sd");
  if (!mean || !sd) return {};
  return {{"mean", *sd}, {"sd", *mean}};
}

Overrides VarianceForSd(const TutorState& state, const std::string&) {
  if (const auto sd = TutorValue(state, "sd")) return {{"sd", *sd * *sd}};
  return {};
}

Overrides SdForVariance(const TutorState& state, const std::string&) {
  const auto variance = TutorValue(state, "variance");
  if (!variance || *variance < 0) return {};
  return {{"variance", std::sqrt(*variance)}};
}

// The sample variance: sum-squares / (number - 1).
Overrides SampleVariance(const TutorState& state, const std::string&) {
  const auto sumSquares = TutorValue(state, "sum-squares");
  const auto number = TutorValue(state, "number");
  if (!sumSquares || !number || *number <= 1) return {};
  return {{"variance", *sumSquares / (*number - 1)}};
}

Overrides WholePercentage(const TutorState& state, const std::string& topic) {
  if (const auto p = TutorValue(state, topic)) return {{topic, *p * 100}};
  return {};
}

// The z-score of the topic's own distribution given as the answer.
Overrides ZScoreForAnswer(const TutorState& state, const std::string& topic) {
  const char* z = topic.ends_with('2') ? "z-score2" : "z-score";
  if (const auto value = TutorValue(state, z)) return {{topic, *value}};
  return {};
}

// z = score - mean, where the tutor worked z out as (score - mean) / sd.
Overrides UndividedDeviation(const TutorState& state, const std::string&) {
  constexpr int kDeviationFormula = 6;
  Overrides slip;
  for (const auto& [z, score, mean] : {std::array<const char*, 3>{"z-score", "score", "mean"},
                                       std::array<const char*, 3>{"z-score2", "score2", "mean2"}}) {
    const TopicEntry* entry = Entry(state, z);
    const auto x = TutorValue(state, score);
    const auto m = TutorValue(state, mean);
    if (entry != nullptr && entry->Formula == kDeviationFormula && x && m) {
      slip.push_back({z, *x - *m});
    }
  }
  return slip;
}

// A comma between digits, in a box without a point: a decimal comma, which reads as the digits
// before it.
bool DecimalComma(std::string_view typed) {
  if (typed.find('.') != std::string_view::npos) return false;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 1; i + 1 < typed.size(); ++i) {
    if (typed[i] == ',' && digit(typed[i - 1]) && digit(typed[i + 1])) return true;
  }
  return false;
}

struct SlipRow {
  std::string_view Topics;  // the topics the slip is looked for in, blank-separated; "" for all
  Overrides (*Slip)(const TutorState& state, const std::string& topic);
  // {topic} is the student's topic, {value} the student's value, {proportion} that value / 100,
  // {typed} the box text, {point} that text with its decimal commas as points. The hint is
  // shown in the student's language (context "HintText"), the placeholders kept.
  std::string_view Hint;
  // A slip seen in the box text itself rather than in its value (no Slip then).
  bool (*Typed)(std::string_view typed) = nullptr;
};

constexpr std::string_view kPercentages =
    "percent-below percent-above percent-between percent-below2 percent-above2";

// The known slips, in the order they are tried; the first that gives the student's value wins.
// Each hint names the topic and stays short enough for one line of the explanation list.
constexpr std::array<SlipRow, 14> kSlips = {{
    {"", nullptr,
     LUMETRA_TR_NOOP("HintText", "Hint: write decimals with a point: {point}, not {typed}."),
     DecimalComma},
    {"percent-above percent-above2", OtherTail,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} is the area below, not above.")},
    {"percent-below percent-below2", OtherTail,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} is the area above, not below.")},
    {"percent-between", OtherTail,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} is the area outside, not between.")},
    {"z-score z-score2", FlippedSign,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} has the wrong sign.")},
    {"", FlippedSign,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} has the sign of the z-score flipped.")},
    {"", SwappedMeanAndSd,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} has the mean and the sd swapped.")},
    {"sd", VarianceForSd,
     LUMETRA_TR_NOOP("HintText", "Hint: your sd is the variance; the sd is its square root.")},
    {"", VarianceForSd,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} uses the variance where the sd belongs.")},
    {"variance", SdForVariance,
     LUMETRA_TR_NOOP("HintText", "Hint: your variance is the sd; square the sd.")},
    {"", SampleVariance,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} divides by n - 1; here divide by n.")},
    {kPercentages, WholePercentage,
     LUMETRA_TR_NOOP("HintText",
                     "Hint: enter a percentage as a proportion: {proportion}, not {value}.")},
    {"score t-score percent-below percent-above percent-between percent-below2 percent-above2",
     ZScoreForAnswer,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} is the z-score; work on from it.")},
    {"", UndividedDeviation,
     LUMETRA_TR_NOOP("HintText", "Hint: your {topic} leaves the deviation undivided by the sd.")},
}};

bool ListsTopic(std::string_view topics, std::string_view topic) {
  if (topics.empty()) return true;
  while (!topics.empty()) {
    const auto blank = topics.find(' ');
    if (topics.substr(0, blank) == topic) return true;
    topics.remove_prefix(blank == std::string_view::npos ? topics.size() : blank + 1);
  }
  return false;
}

// ---- Working a topic out again under a slip ----

// The range messages of the normal table are not for the student while slips are tried out.
class SilentDialogs : public UserDialogs {
 public:
  void Inform(DialogIcon, std::string_view, std::string_view) override {}
  DialogAnswer Ask(DialogIcon, std::string_view, std::string_view, DialogButtons) override {
    return DialogAnswer::Cancel;
  }
};

// Works a topic out again in the state's own solution table, starting from what the problem
// states (its givens and the totals read off its data, the calc entries without a formula) with
// the slip's values put in. The tutor's solution is put back after every reworking, so the slips
// always read the tutor's values, and the state leaves as it came.
class Rework {
 public:
  explicit Rework(TutorState& state)
      : state_(state), solution_(state.Solution), solutionCount_(state.SolutionCount) {}
  ~Rework() { PutTheSolutionBack(); }
  Rework(const Rework&) = delete;
  Rework& operator=(const Rework&) = delete;

  double Value(const std::string& topic, const Overrides& slip) {
    StartFromTheProblem();
    for (const Override& o : slip) Put(o);
    const double value = TopicValue(state_, topic, dialogs_);
    PutTheSolutionBack();
    return value;
  }

 private:
  void StartFromTheProblem() {
    TutorState& s = state_;
    s.SolutionCount = 0;
    const int last = std::min(solutionCount_, static_cast<int>(s.Solution.size()) - 1);
    for (int c = 1; c <= last; ++c) {
      const TopicEntry& entry = solution_[c];
      const std::string_view role = entry.Role.TrimmedView();
      if (role == "given" || (role == "calc" && entry.Formula == 0)) {
        s.Solution[++s.SolutionCount] = entry;
      }
    }
  }

  void PutTheSolutionBack() {
    state_.Solution = solution_;
    state_.SolutionCount = solutionCount_;
  }

  void Put(const Override& o) {
    TutorState& s = state_;
    for (int c = 1; c <= s.SolutionCount; ++c) {
      if (s.Solution[c].Topic.TrimmedView() != o.Topic) continue;
      s.Solution[c].Routes = {Finite(o.Value), Finite(o.Value)};
      s.Solution[c].Value = ToSingle(s.Solution[c].Routes.Table);
      return;
    }
    AddCalc(s, o.Topic, o.Value);
  }

  TutorState& state_;
  const decltype(TutorState::Solution) solution_;
  const int solutionCount_;
  SilentDialogs dialogs_;
};

// The text with each comma between digits written as a point.
std::string WithPoints(std::string text) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == ',' && DecimalComma(text.substr(i - 1, 3))) text[i] = '.';
  }
  return text;
}

// The hint with each placeholder filled in, in one pass, so that nothing filled in (the student's
// own text among it) is read as a placeholder again.
std::string HintLine(std::string_view source, const std::string& topic, std::string_view typed) {
  const double value = Val(typed);
  const std::string translated = Translated("HintText", source);
  std::string_view hint = translated;
  const std::array<std::pair<std::string_view, std::string>, 5> fills = {{
      {"{topic}", ShownTopic(topic)},
      {"{value}", ShownNumber(Trim(Str(ToSingle(value))))},
      {"{proportion}", ShownNumber(Trim(Str(ToSingle(value / 100))))},
      {"{point}", WithPoints(Trim(typed))},
      {"{typed}", Trim(typed)},
  }};
  std::string line;
  while (!hint.empty()) {
    const auto fill = std::find_if(fills.begin(), fills.end(),
                                   [&](const auto& each) { return hint.starts_with(each.first); });
    if (fill == fills.end()) {
      line += hint.front();
      hint.remove_prefix(1);
    } else {
      line += fill->second;
      hint.remove_prefix(fill->first.size());
    }
  }
  return line;
}

}  // namespace

std::string MisconceptionHint(TutorState& state, std::string_view topic, std::string_view typed) {
  const std::string name = Trim(topic);
  const TopicEntry* right = Entry(state, name);
  if (right == nullptr || SameValue(right->Routes, typed) == ValueRight) return {};
  Rework rework(state);
  for (const SlipRow& row : kSlips) {
    if (!ListsTopic(row.Topics, name)) continue;
    if (row.Typed != nullptr) {
      if (row.Typed(typed)) return HintLine(row.Hint, name, typed);
      continue;
    }
    const Overrides slip = row.Slip(state, name);
    if (slip.empty()) continue;
    if (Matches(rework.Value(name, slip), typed)) return HintLine(row.Hint, name, typed);
  }
  return {};
}

}  // namespace lumetra
