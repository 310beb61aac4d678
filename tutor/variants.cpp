#include "tutor/variants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "core/normal_table.h"
#include "core/phrasebook.h"
#include "core/problem_markers.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "tutor/calculation.h"
#include "tutor/solvable_problem.h"

namespace lumetra {

namespace {

constexpr int kDraws = 400;

// ---- Numbers written as the original writes them ----

int Decimals(std::string_view number) {
  const auto point = number.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The value with the decimals of like, and without a zero before the point where like has none.
std::string WrittenLike(double value, std::string_view like) {
  const int decimals = Decimals(like);
  if (decimals == 0) return Trim(Str(RoundHalfEven(value)));
  std::string pattern = like.find_first_of("0123456789") < like.find('.') ? "0." : ".";
  pattern.append(static_cast<std::size_t>(decimals), '0');
  return Format(value, pattern);
}

double RoundLike(double value, std::string_view like) { return Val(WrittenLike(value, like)); }

// ---- The data of a problem as numbers ----

struct DataItem {
  std::string Score;      // a raw score, a score of a pair, or an interval "45-49"
  std::string Frequency;  // empty for raw scores
};

std::vector<DataItem> ReadData(const ProblemRec& problem) {
  const std::vector<std::string> words = SplitAtBlanks(problem.Data);
  const bool pairs = problem.ProbType.TrimmedView().ends_with('3') ||
                     problem.ProbType.TrimmedView().ends_with('4');
  std::vector<DataItem> items;
  for (std::size_t i = 0; i < words.size(); i += pairs ? 2 : 1) {
    items.push_back({words[i], pairs && i + 1 < words.size() ? words[i + 1] : std::string()});
  }
  return items;
}

std::string WriteData(const std::vector<DataItem>& items) {
  std::string out;
  for (const DataItem& item : items) {
    if (!out.empty()) out += ' ';
    out += item.Score;
    if (!item.Frequency.empty()) out += ' ' + item.Frequency;
  }
  return out;
}

// The lowest and highest score the data show (an interval counts with both bounds).
struct Span {
  double Low = 0;
  double High = 0;
  double Width() const { return High - Low; }
};

Span DataSpan(const std::vector<DataItem>& items) {
  Span span{HUGE_VAL, -HUGE_VAL};
  for (const DataItem& item : items) {
    const auto dash = item.Score.find('-', 1);
    span.Low = std::min(span.Low, Val(item.Score.substr(0, dash)));
    span.High = std::max(span.High, Val(dash == std::string::npos ? item.Score
                                                                  : item.Score.substr(dash + 1)));
  }
  return items.empty() ? Span{} : span;
}

// ---- One draw ----

struct Draw {
  std::mt19937& random;

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  double Factor(double spread) { return Uniform(1 - spread, 1 + spread); }

  // Raw scores move by up to a tenth of the data's width; frequencies by up to 40 %, whole, and
  // a positive frequency stays positive; intervals and the scores of pairs stay.
  void MoveData(std::vector<DataItem>& items, bool raw) {
    const Span span = DataSpan(items);
    const double step = std::max(span.Width() / 10, 1.0);
    const bool allPositive = span.Low >= 0;
    for (DataItem& item : items) {
      if (raw) {
        double moved = RoundLike(Val(item.Score) + Uniform(-step, step), item.Score);
        if (allPositive && moved < 0) moved = 0;
        item.Score = WrittenLike(moved, item.Score);
        continue;
      }
      const double f = Val(item.Frequency);
      if (f <= 0) continue;
      item.Frequency = WrittenLike(std::max(1.0, RoundHalfEven(f * Factor(0.4))), "1");
    }
  }
};

struct Given {
  std::string Topic;
  std::string Value;
};

std::vector<Given> ReadGivens(std::string_view given) {
  const std::vector<std::string> words = SplitAtBlanks(given);
  std::vector<Given> givens;
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) givens.push_back({words[i], words[i + 1]});
  return givens;
}

std::string WriteGivens(const std::vector<Given>& givens) {
  std::string out;
  for (const Given& g : givens) out += (out.empty() ? "" : " ") + g.Topic + ' ' + g.Value;
  return out;
}

const Given* Find(const std::vector<Given>& givens, std::string_view topic) {
  const auto at = std::find_if(givens.begin(), givens.end(),
                               [&](const Given& g) { return g.Topic == topic; });
  return at == givens.end() ? nullptr : &*at;
}

double ValueOf(const std::vector<Given>& givens, std::string_view topic) {
  const Given* g = Find(givens, topic);
  return g ? Val(g->Value) : 0;
}

// The distribution a score belongs to: mean2 and sd2 for the second score when both are given.
bool SecondDistribution(const std::vector<Given>& givens, std::string_view topic) {
  return topic.ends_with('2') && Find(givens, "mean2") && Find(givens, "sd2");
}

class Variation {
 public:
  Variation(const ProblemRec& problem, std::mt19937& random)
      : original(problem),
        draw{random},
        before(ReadGivens(problem.Given.TrimmedView())),
        after(before),
        dataBefore(ReadData(problem)),
        dataAfter(dataBefore) {}

  bool Raw() const { return original.ProbType.TrimmedView().ends_with('2'); }

  // Nothing when the new givens do not fit the given field.
  std::optional<ProblemRec> Make() {
    if (!dataAfter.empty()) draw.MoveData(dataAfter, Raw());
    // Counts, spreads and locations first: totals and scores are placed relative to them.
    for (const char* topic : {"number", "mean", "sd", "mean2", "sd2"}) MoveGiven(topic);
    for (const Given& g : before) MoveGiven(g.Topic);
    const std::string given = WriteGivens(after);
    if (given.size() > decltype(original.Given)::Width()) return std::nullopt;
    ProblemRec variant = original;
    variant.Data = WriteData(dataAfter);
    variant.Given = given;
    return variant;
  }

 private:
  const ProblemRec& original;
  Draw draw;
  std::vector<Given> before;
  std::vector<Given> after;
  std::vector<DataItem> dataBefore;
  std::vector<DataItem> dataAfter;
  std::vector<std::string> moved_;

  void MoveGiven(const std::string& topic) {
    if (std::find(moved_.begin(), moved_.end(), topic) != moved_.end()) return;
    const Given* old = Find(before, topic);
    if (!old) return;
    moved_.push_back(topic);
    Given& now = *std::find_if(after.begin(), after.end(),
                               [&](const Given& g) { return g.Topic == topic; });
    if (topic == "number" && !dataAfter.empty()) {
      ProblemRec moved = original;
      moved.Data = WriteData(dataAfter);
      now.Value = WrittenLike(DataCount(moved), "1");
      return;
    }
    if (!MarksTopic(original, topic)) return;  // a number the texts do not name stays
    now.Value = WrittenLike(NewValue(topic, Val(old->Value)), old->Value);
  }

  double NewValue(const std::string& topic, double value) {
    if (topic.starts_with("percent")) return std::clamp(value * draw.Factor(0.4), .02, .98);
    if (topic.starts_with("sd")) return value * draw.Factor(0.25);
    if (topic.starts_with("mean")) return value + draw.Uniform(-.15, .15) * std::fabs(value);
    if (topic.starts_with("score")) return NewScore(topic, value);
    if (topic == "number") return std::max(2.0, RoundHalfEven(value * draw.Factor(0.25)));
    if (topic == "total-scores") return NewTotal(value);
    return value * draw.Factor(0.25);
  }

  // A total of scores follows the number of scores, its mean moving by up to a tenth: the texts
  // may state the scale the scores lie on ("scored from 0 to 100").
  double NewTotal(double value) {
    const double count = ValueOf(before, "number");
    if (!(count > 0)) return value * draw.Factor(0.25);
    return value / count * draw.Factor(0.1) * ValueOf(after, "number");
  }

  // A score keeps about its place in its distribution, or in the data.
  double NewScore(const std::string& topic, double value) {
    if (!dataBefore.empty()) return DataScore(value);
    const bool second = SecondDistribution(before, topic);
    const char* meanTopic = second ? "mean2" : "mean";
    const char* sdTopic = second ? "sd2" : "sd";
    const double sd = ValueOf(before, sdTopic);
    if (sd <= 0) return value * draw.Factor(0.2);
    const double z = (value - ValueOf(before, meanTopic)) / sd;
    const double newZ = z * draw.Factor(0.4) + draw.Uniform(-.25, .25);
    return ValueOf(after, meanTopic) + newZ * ValueOf(after, sdTopic);
  }

  // A score that is the highest or lowest of the raw scores stays so, one that is another of
  // them follows it; any other stays inside the data's range.
  double DataScore(double value) {
    const Span span = DataSpan(dataBefore);
    if (Raw()) {
      const Span now = DataSpan(dataAfter);
      if (value == span.High) return now.High;
      if (value == span.Low) return now.Low;
      for (std::size_t i = 0; i < dataBefore.size(); ++i) {
        if (Val(dataBefore[i].Score) == value) return Val(dataAfter[i].Score);
      }
    }
    return std::clamp(value + draw.Uniform(-.15, .15) * span.Width(), span.Low, span.High);
  }
};

// ---- The check every draw passes ----

// Dialogs that only note that the solver had something to say (a range error of the table).
class NoteDialogs : public UserDialogs {
 public:
  bool spoke = false;
  void Inform(DialogIcon, std::string_view, std::string_view) override { spoke = true; }
  DialogAnswer Ask(DialogIcon, std::string_view, std::string_view, DialogButtons) override {
    spoke = true;
    return DialogAnswer::Cancel;
  }
};

bool Extreme(const TopicEntry& entry) {
  const std::string_view topic = entry.Topic.TrimmedView();
  if (topic.starts_with("percent")) return entry.Value < .01 || entry.Value > .99;
  if (topic.starts_with("z-score")) return std::fabs(entry.Value) > 3;
  return false;
}

bool Positive(const TopicEntry& entry) {
  const std::string_view topic = entry.Topic.TrimmedView();
  const bool mustBePositive = topic == "sd" || topic == "sd2" || topic == "number" ||
                              topic == "variance" || topic == "sum-squares";
  return !mustBePositive || entry.Value > 0;
}

}  // namespace

std::optional<std::vector<TopicEntry>> SolveAlone(const ProblemRec& problem) {
  auto scratch = std::make_unique<TutorState>();
  InitNormalTable(*scratch);
  scratch->ProblemBank[1] = problem;
  scratch->ProblemCount = 1;
  NoteDialogs dialogs;
  ResetSolution(*scratch);
  SolveProblem(*scratch, 1, dialogs);
  if (dialogs.spoke || scratch->SolutionCount < 1) return std::nullopt;
  const auto first = scratch->Solution.begin() + 1;
  return std::vector<TopicEntry>(first, first + scratch->SolutionCount);
}

bool AcceptableVariant(const ProblemRec& problem) {
  if (UnsolvableReason(problem)) return false;
  const std::optional<std::vector<TopicEntry>> solution = SolveAlone(problem);
  if (!solution) return false;
  return std::all_of(solution->begin(), solution->end(), [](const TopicEntry& entry) {
    return std::isfinite(entry.Value) && !Extreme(entry) && Positive(entry);
  });
}

bool CanVary(const ProblemRec& problem) { return HasMarkers(problem); }

std::string NoVariantReason(TutorState& state) {
  const int n = state.CurProblem == VariantSlot ? state.VariantOf : state.CurProblem;
  if (n < 1 || n > state.ProblemCount) return LUMETRA_TR("VariantText", "There is no problem to vary.");
  const ProblemRec& problem = state.ProblemBank[n];
  if (!CanVary(problem)) {
    return LUMETRA_TR("VariantText", "This problem names none of its numbers through markers such as "
                                     "{mean}, so it has no variants.");
  }
  if (!state.VariantCheckDone || !(state.VariantChecked == problem)) {
    std::mt19937 probe;  // default-seeded: the same answer in every run
    state.VariantChecked = problem;
    state.NoVariantWhy = MakeVariant(problem, probe)
                             ? std::string()
                             : LUMETRA_TR("VariantText",
                                          "Every set of new numbers for this problem makes an extreme case (a "
                                          "proportion below .01 or above .99, or a z-score beyond 3), so it "
                                          "has no variants.");
    state.VariantCheckDone = true;
  }
  return state.NoVariantWhy;
}

std::optional<ProblemRec> MakeVariant(const ProblemRec& original, std::mt19937& random) {
  if (!CanVary(original)) return std::nullopt;
  for (int i = 0; i < kDraws; ++i) {
    Variation variation(original, random);
    std::optional<ProblemRec> variant = variation.Make();
    if (variant && AcceptableVariant(*variant)) return variant;
  }
  return std::nullopt;
}

}  // namespace lumetra
