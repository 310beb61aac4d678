/*
 * Turns the brace markers of a problem's texts into the numbers of its given field and data, and
 * judges whether a text's markers can be filled. MarkerValue alone decides whether a name stands
 * for something, so filling, searching and fault finding agree on it. ForEachMarker does the
 * scanning for the first two, while MarkerFault scans for itself, since it must notice stray and
 * nested braces that ForEachMarker copies along. Nothing is kept between calls: each reads the
 * problem afresh.
 */
#include "core/problem_markers.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/phrasebook.h"
#include "core/problem_bank.h"
#include "core/text.h"

namespace lumetra {

namespace {

// The number of digits after the point in a number text (".10" -> 2, "72" -> 0).
int Decimals(std::string_view number) {
  const auto point = number.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// Zero or fewer decimals give a whole number, a half going to the even neighbour (2.5 becomes 2);
// 2 decimals build the pattern "0.00".
std::string PlainNumber(double value, int decimals) {
  if (decimals <= 0) return Trim(Str(RoundHalfEven(value)));
  std::string pattern = "0.";
  pattern.append(static_cast<std::size_t>(decimals), '0');
  return Format(value, pattern);
}

std::string AsPercentage(std::string_view valueText) {
  // Times 100 moves the point two places, so two decimals fewer keep the precision as written:
  // ".125" has 3 and gives "12.5", while ".5" has 1 and falls to the whole number "50".
  return PlainNumber(Val(valueText) * 100, Decimals(Trim(valueText)) - 2);
}

// What one marker's name stands for in the problem; nothing when it names nothing there.
std::optional<std::string> MarkerValue(std::string_view name, const ProblemRec& problem) {
  // Compared before a "%" is cut off, so "count%" is looked up as a given topic and not as the
  // data's count.
  if (name == "count") {
    if (Trim(problem.Data).empty()) return std::nullopt;
    return PlainNumber(DataCount(problem), 0);
  }
  const bool percent = name.ends_with('%');
  if (percent) name.remove_suffix(1);
  const std::string value = GivenValueText(problem.Given.TrimmedView(), name);
  if (value.empty()) return std::nullopt;
  return percent ? AsPercentage(value) : value;
}

// Calls visit(name, filled) for every "{name}" of the text, in order; returns the text with each
// marker replaced by what visit returns.
template <typename Visit>
std::string ForEachMarker(std::string_view text, Visit visit) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto open = text.find('{', at);
    // Without an opening brace, close becomes npos too, so the one test below ends the loop in
    // both cases and the rest of the text is copied unchanged.
    const auto close = open == std::string_view::npos ? open : text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    // The name runs to the first "}", so "{s{sd}d}" yields the name "s{sd" and leaves "d}" as
    // plain text.
    const std::string_view name = text.substr(open + 1, close - open - 1);
    out += visit(name, text.substr(open, close - open + 1));
    at = close + 1;
  }
  if (at < text.size()) out.append(text.substr(at));
  return out;
}

std::string FillOne(std::string_view name, std::string_view written, const ProblemRec& problem) {
  const auto value = MarkerValue(name, problem);
  return value ? ShownNumber(*value) : std::string(written);
}

// Runs ForEachMarker only for its visits and drops the text it builds. An empty topic accepts any
// marker that has a value; otherwise "{percent-above%}" counts for "percent-above" as well.
bool CarriesMarker(std::string_view text, const ProblemRec& problem, std::string_view topic) {
  bool found = false;
  ForEachMarker(text, [&](std::string_view name, std::string_view) {
    std::string_view bare = name;
    if (bare.ends_with('%')) bare.remove_suffix(1);
    if (MarkerValue(name, problem) && (topic.empty() || bare == topic)) found = true;
    return std::string();
  });
  return found;
}

}  // namespace

std::string GivenValueText(std::string_view given, std::string_view topic) {
  const std::vector<std::string> words = SplitAtBlanks(given);
  // Words are read as pairs of topic and value, as in "mean 50 sd 10". The first pair with the
  // topic wins, and a last topic without a value is never reached.
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
    if (words[i] == topic) return words[i + 1];
  }
  return {};
}

double DataCount(const ProblemRec& problem) {
  const std::vector<std::string> words = SplitAtBlanks(problem.Data);
  const std::string type = problem.ProbType.Trimmed();
  // A type with "2" as its second character has raw scores, one per word. In any other type each
  // second word is a frequency: "5 2 6 3" counts 2 + 3 = 5 scores, not 4.
  if (type.size() == 2 && type[1] == '2') return static_cast<double>(words.size());
  double total = 0;
  for (std::size_t i = 1; i < words.size(); i += 2) total += Val(words[i]);
  return total;
}

std::optional<std::string> MarkerFault(std::string_view text, const ProblemRec& problem) {
  constexpr std::size_t kShown = 30;  // of a marker left open, what the message quotes
  for (std::size_t at = text.find_first_of("{}"); at != std::string_view::npos;
       at = text.find_first_of("{}", at)) {
    // The loop steps past the closing brace of each good marker, so a "}" met here belongs to
    // none.
    if (text[at] == '}') return LUMETRA_TR("MarkerText", "The text holds a \"}\" that closes no marker.");
    const std::size_t close = text.find('}', at + 1);
    const std::size_t inner = text.find('{', at + 1);
    if (close == std::string_view::npos) {
      return Fill(LUMETRA_TR("MarkerText", "The marker \"%1\" has no closing \"}\"."), {text.substr(at, kShown)});
    }
    const std::string marker(text.substr(at, close - at + 1));
    // With no further "{", inner is npos and greater than any close found, so the test fails as it
    // should. For "{{mean}}" inner is 1 and close is 6.
    if (inner < close) {
      return Fill(LUMETRA_TR("MarkerText", "The marker \"%1\" holds another \"{\"; a marker is one name in braces, "
                                           "such as \"{mean}\"."),
                  {marker});
    }
    if (!MarkerValue(marker.substr(1, marker.size() - 2), problem)) {
      return Fill(LUMETRA_TR("MarkerText", "The marker \"%1\" names nothing this problem has: a marker names a "
                                           "given topic (\"{mean}\"), its percentage (\"{percent-above%}\") or, "
                                           "with score data, the number of scores (\"{count}\")."),
                  {marker});
    }
    at = close + 1;
  }
  return std::nullopt;
}

std::string FillMarkers(std::string_view text, const ProblemRec& problem) {
  return ForEachMarker(text, [&](std::string_view name, std::string_view written) {
    return FillOne(name, written, problem);
  });
}

std::string ShownProblemText(std::string_view text, const ProblemRec& problem) {
  // Translation comes first because the text is looked up with its markers still in it, not with
  // this problem's numbers.
  return FillMarkers(Translated("ProblemText", text), problem);
}

bool HasMarkers(const ProblemRec& problem) {
  return CarriesMarker(problem.Situation, problem, {}) || CarriesMarker(problem.Query, problem, {});
}

bool MarksTopic(const ProblemRec& problem, std::string_view topic) {
  return CarriesMarker(problem.Situation, problem, topic) ||
         CarriesMarker(problem.Query, problem, topic);
}

}  // namespace lumetra
