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
#include "tutor/calculation.h"
#include "tutor/evaluation.h"

namespace lumetra {

namespace {

// The values a slip puts in place of the tutor's.
using Overrides = std::vector<PutValue>;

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

// What a careful student reaches for each topic of the problem, by every route, the student's own
// accepted work followed through. Slips are traced from these, so a slip is seen on whichever
// route the student took.
struct RightWork {
  const TutorState& state;
  const ReworkedSolution& followed;

  std::optional<ValueRoutes> Of(std::string_view topic) const {
    const TopicEntry* entry = Entry(state, topic);
    if (entry == nullptr) return std::nullopt;
    return RightValues(followed, *entry);
  }
};

// Each value of a topic changed alike; a change without a result adds nothing.
template <typename Change>
ValueRoutes Mapped(const ValueRoutes& values, Change change) {
  ValueRoutes out(Finite(change(values.Table)));
  for (const double value : values.Others) out.Add(change(value));
  return out;
}

// Every pair of values of two topics combined.
template <typename Combine>
ValueRoutes Combined(const ValueRoutes& a, const ValueRoutes& b, Combine combine) {
  ValueRoutes out(Finite(combine(a.Table, b.Table)));
  for (const double x : a.All()) {
    for (const double y : b.All()) out.Add(combine(x, y));
  }
  return out;
}

// ---- The slips: what each puts in place of the tutor's values (nothing when it cannot have
// happened in this problem) ----

// 1 - p: the area on the wrong side of the score.
Overrides OtherTail(const RightWork& right, const std::string& topic) {
  if (const auto p = right.Of(topic)) return {{topic, Mapped(*p, [](double x) { return 1 - x; })}};
  return {};
}

Overrides FlippedSign(const RightWork& right, const std::string&) {
  Overrides slip;
  for (const char* z : {"z-score", "z-score2"}) {
    if (const auto value = right.Of(z)) slip.push_back({z, Mapped(*value, [](double x) { return -x; })});
  }
  return slip;
}

Overrides SwappedMeanAndSd(const RightWork& right, const std::string&) {
  const auto mean = right.Of("mean");
  const auto sd = right.Of("sd");
  if (!mean || !sd) return {};
  return {{"mean", *sd}, {"sd", *mean}};
}

Overrides VarianceForSd(const RightWork& right, const std::string&) {
  if (const auto sd = right.Of("sd")) return {{"sd", Mapped(*sd, [](double x) { return x * x; })}};
  return {};
}

Overrides SdForVariance(const RightWork& right, const std::string&) {
  const auto variance = right.Of("variance");
  if (!variance || variance->Table < 0) return {};
  return {{"variance", Mapped(*variance, [](double x) { return std::sqrt(x); })}};
}

// The sample variance: sum-squares / (number - 1).
Overrides SampleVariance(const RightWork& right, const std::string&) {
  const auto sumSquares = right.Of("sum-squares");
  const auto number = right.Of("number");
  if (!sumSquares || !number || number->Table <= 1) return {};
  return {{"variance", Combined(*sumSquares, *number, [](double s, double n) {
             return n > 1 ? s / (n - 1) : NAN;
           })}};
}

Overrides WholePercentage(const RightWork& right, const std::string& topic) {
  if (const auto p = right.Of(topic)) return {{topic, Mapped(*p, [](double x) { return x * 100; })}};
  return {};
}

// The z-score of the topic's own distribution given as the answer.
Overrides ZScoreForAnswer(const RightWork& right, const std::string& topic) {
  const char* z = topic.ends_with('2') ? "z-score2" : "z-score";
  if (const auto value = right.Of(z)) return {{topic, *value}};
  return {};
}

// z = score - mean, where the tutor worked z out as (score - mean) / sd.
Overrides UndividedDeviation(const RightWork& right, const std::string&) {
  constexpr int kDeviationFormula = 6;
  Overrides slip;
  for (const auto& [z, score, mean] : {std::array<const char*, 3>{"z-score", "score", "mean"},
                                       std::array<const char*, 3>{"z-score2", "score2", "mean2"}}) {
    const TopicEntry* entry = Entry(right.state, z);
    const auto x = right.Of(score);
    const auto m = right.Of(mean);
    if (entry != nullptr && entry->Formula == kDeviationFormula && x && m) {
      slip.push_back({z, Combined(*x, *m, [](double a, double b) { return a - b; })});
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
  Overrides (*Slip)(const RightWork& right, const std::string& topic);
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

std::string MisconceptionHint(TutorState& state, const WorkspaceBoxes& boxes, std::string_view topic,
                              std::string_view typed) {
  const std::string name = Trim(topic);
  if (Entry(state, name) == nullptr) return {};
  const ReworkedSolution followed = FollowedThrough(state, boxes);
  const RightWork right{state, followed};
  if (SameValue(*right.Of(name), typed) == ValueRight) return {};
  for (const SlipRow& row : kSlips) {
    if (!ListsTopic(row.Topics, name)) continue;
    if (row.Typed != nullptr) {
      if (row.Typed(typed)) return HintLine(row.Hint, name, typed);
      continue;
    }
    const Overrides slip = row.Slip(right, name);
    if (slip.empty()) continue;
    const ReworkedSolution slipped = Rework(state, slip, nullptr);
    const ValueRoutes* value = slipped.Find(name);
    if (value != nullptr && SameValue(*value, typed) == ValueRight) {
      return HintLine(row.Hint, name, typed);
    }
  }
  return {};
}

std::string MisconceptionHint(TutorState& state, std::string_view topic, std::string_view typed) {
  return MisconceptionHint(state, ClearWorkspace(), topic, typed);
}

}  // namespace lumetra
