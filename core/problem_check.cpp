/*
 * Checks that a problem written as plain texts has a form the bank can hold, and converts between
 * those texts and the bank's record. CheckProblem runs the field checks in a fixed order and
 * returns the first fault; an empty optional means a check passed. The type comes first because
 * its second character decides how the data is split and read. The markers of the situation and
 * question come last because they are judged against a record built from fields that have already
 * passed. Numbers are checked as text before Val reads them, and no state is kept between calls.
 */
#include "core/problem_check.h"

#include <cctype>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/phrasebook.h"
#include "core/problem_markers.h"
#include "core/shared_state.h"
#include "core/text.h"

namespace lumetra {

namespace {

constexpr std::string_view kTypeLetters = "MDZSPCT";
constexpr std::string_view kFormDigits = "1234";


// Cutting and rejoining drops blanks at both ends as well as runs between tokens, so " 3   4 "
// becomes "3 4" and a text of nothing but blanks becomes empty.
std::string SingleBlanks(std::string_view text) {
  std::string joined;
  for (const std::string& token : SplitAtBlanks(text)) {
    if (!joined.empty()) joined += ' ';
    joined += token;
  }
  return joined;
}

// Characters of UTF-8 text: every byte that does not continue a character.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  // A continuing byte has the bits 10xxxxxx, so its top two bits masked out give 0x80. The two
  // bytes C3 A9 of "é" thus count once.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Moves at past a run of digits and tells whether there was at least one. The position is shared
// with IsNumber, which goes on from where the run stopped.
bool Digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at > start;
}

// A whole token that is a plain decimal number (".10", "-2", "72.18", "1e3") and that a value of
// the tutor's tables can hold.
bool IsNumber(std::string_view token, bool signAllowed = true) {
  std::size_t at = 0;
  if (signAllowed && at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
  bool digits = Digits(token, at);
  if (at < token.size() && token[at] == '.') {
    ++at;
    // Digits must stand first in the "or": with the operands swapped, digits before the point
    // would skip the call and leave the position on the fraction. "5." and ".5" pass, "." alone
    // does not.
    digits = Digits(token, at) || digits;
  }
  if (!digits) return false;
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
    if (!Digits(token, at)) return false;
  }
  // Whatever is left over refuses the token, as in "12a" or "1.2.3".
  if (at != token.size()) return false;
  // std::from_chars reads a leading minus but not a plus. The token cannot be empty here, since
  // digits were found.
  if (token.front() == '+') token.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // A value beyond double, such as 1e999, comes back as an error; 1e39 fits a double but not
  // single precision, so the bound catches it.
  return error == std::errc() && end == token.data() + token.size() && std::fabs(value) <= FLT_MAX;
}

// An interval of range data: an unsigned low bound, a hyphen, the high bound ("45-49").
bool IsInterval(std::string_view token) {
  // The search starts at the second character, so a leading minus is not taken for the separator.
  // "-5-10" is cut into "-5" and "10" and refused for its signed low bound, while "5--3" passes
  // here and is then reported as reversed.
  const std::size_t hyphen = token.find('-', 1);
  if (hyphen == std::string_view::npos) return false;
  return IsNumber(token.substr(0, hyphen), false) && IsNumber(token.substr(hyphen + 1));
}

// An interval whose high bound is below its low bound ("49-45").
bool IsReversed(std::string_view interval) {
  // Needs a token that IsInterval accepted, since it relies on the hyphen being there. Equal
  // bounds such as "45-45" are not reversed.
  const std::size_t hyphen = interval.find('-', 1);
  return Val(interval.substr(hyphen + 1)) < Val(interval.substr(0, hyphen));
}

// The nineteen topics of the tutor's vocabulary.
bool IsTopic(std::string_view name) { return TopicIndex(name) > 0 || name == "sum-squares"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

using Fault = std::optional<ProblemFault>;

Fault At(ProblemField field, std::string reason) { return ProblemFault{field, std::move(reason)}; }

Fault CheckType(std::string_view type) {
  // The size is tested before the characters are read. CheckProblem relies on this result when it
  // takes type[1] as the data-form digit.
  if (type.size() == 2 && kTypeLetters.find(type[0]) != std::string_view::npos &&
      kFormDigits.find(type[1]) != std::string_view::npos) {
    return std::nullopt;
  }
  return At(ProblemField::ProbType,
            LUMETRA_TR("CheckText",
                       "The type must be a type letter (M, D, Z, S, P, C or T) followed "
                       "by a data-form digit (1 to 4), for example \"M2\"."));
}

// tooLong: the message, with %1 for the limit.
Fault CheckLength(ProblemField field, std::string_view text, const std::string& tooLong) {
  if (Characters(text) <= ProblemTextLimit) return std::nullopt;
  return At(field, Fill(tooLong, {std::to_string(ProblemTextLimit)}));
}

Fault CheckGoal(std::string_view goal) {
  const std::vector<std::string> tokens = SplitAtBlanks(goal);
  if (tokens.empty())
    return At(ProblemField::Goal, LUMETRA_TR("CheckText", "The problem has no goal."));
  if (tokens.size() > 1) {
    return At(ProblemField::Goal, LUMETRA_TR("CheckText", "The goal must be one topic."));
  }
  // "which-larger" is accepted as a goal but not as a given, because IsTopic does not include it.
  if (IsTopic(tokens[0]) || tokens[0] == "which-larger") return std::nullopt;
  return At(ProblemField::Goal,
            Fill(LUMETRA_TR("CheckText", "The goal %1 is not a topic the tutor knows."),
                 {Quoted(tokens[0])}));
}

Fault CheckGiven(std::string_view given) {
  // The width is measured on the text with single blanks, the form ToProblemRec stores, so extra
  // blanks between pairs do not use up room.
  const std::string single = SingleBlanks(given);
  if (single.size() > decltype(ProblemRec::Given)::Width()) {
    return At(ProblemField::Given,
              Fill(LUMETRA_TR("CheckText", "The given pairs are longer than %1 characters."),
                   {std::to_string(decltype(ProblemRec::Given)::Width())}));
  }
  const std::vector<std::string> tokens = SplitAtBlanks(single);
  std::set<std::string> seen;
  // Topics stand at even positions and their values right after them. An empty text skips the loop
  // and passes: a problem may have no givens.
  for (std::size_t i = 0; i < tokens.size(); i += 2) {
    const std::string& topic = tokens[i];
    if (!IsTopic(topic)) {
      return At(ProblemField::Given,
                Fill(LUMETRA_TR("CheckText", "The given %1 is not a topic the tutor knows."),
                     {Quoted(topic)}));
    }
    // Must come before the value is read: with "sum-squares 10 sum-squares" the third token has
    // nothing after it, and tokens[i + 1] would lie past the end.
    if (i + 1 == tokens.size()) {
      return At(ProblemField::Given,
                Fill(LUMETRA_TR("CheckText", "The given %1 has no value."), {Quoted(topic)}));
    }
    if (!IsNumber(tokens[i + 1])) {
      return At(ProblemField::Given,
                Fill(LUMETRA_TR("CheckText", "The value %1 of %2 is not a number."),
                     {Quoted(tokens[i + 1]), Quoted(topic)}));
    }
    if (!seen.insert(topic).second) {
      return At(ProblemField::Given,
                Fill(LUMETRA_TR("CheckText", "%1 is given twice."), {Quoted(topic)}));
    }
  }
  return std::nullopt;
}

// The most scores a problem's data may count: every count and total stays exact where the tutor
// keeps it in single precision, and "{count}" reads as the whole number it is.
constexpr double kMostScores = 1'000'000;

// A limit or a sum as a message names it, with a point in any locale: whole numbers in full,
// others to three digits.
std::string NumberText(double value) {
  char text[32];
  // The 1e15 bound keeps the fixed form short enough for the buffer. 1000000 is written in full,
  // while FLT_MAX comes out as "3.4e+38".
  const bool whole = value == std::floor(value) && std::fabs(value) < 1e15;
  const auto written =
      whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0)
            : std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
  // std::to_chars writes no terminating zero, so the end comes from the returned pointer.
  return std::string(text, written.ptr);
}

// One score of the data, its frequency already read: a number as the file writes it.
Fault CheckScore(std::string_view token, char digit) {
  if (digit == '4') {
    if (!IsInterval(token)) {
      return At(ProblemField::Data,
                Fill(LUMETRA_TR("CheckText", "%1 is not an interval such as \"45-49\"."),
                     {Quoted(token)}));
    }
    if (IsReversed(token)) {
      return At(
          ProblemField::Data,
          Fill(LUMETRA_TR("CheckText", "The interval %1 ends below its start."), {Quoted(token)}));
    }
    return std::nullopt;
  }
  if (IsNumber(token)) return std::nullopt;
  return At(ProblemField::Data,
            Fill(LUMETRA_TR("CheckText", "The score %1 is not a number."), {Quoted(token)}));
}

Fault CheckFrequency(std::string_view token) {
  if (!IsNumber(token)) {
    return At(ProblemField::Data,
              Fill(LUMETRA_TR("CheckText", "The frequency %1 is not a number."), {Quoted(token)}));
  }
  const double frequency = Val(token);
  if (frequency < 0) {
    return At(ProblemField::Data,
              Fill(LUMETRA_TR("CheckText", "The frequency %1 is below 0."), {Quoted(token)}));
  }
  // The value is tested, not the spelling, so "2.0" and "1e2" pass and "2.5" does not. A frequency
  // of 0 passes too.
  if (frequency != std::floor(frequency)) {
    return At(
        ProblemField::Data,
        Fill(LUMETRA_TR("CheckText", "The frequency %1 is not a whole number."), {Quoted(token)}));
  }
  if (frequency > kMostScores) {
    return At(ProblemField::Data,
              Fill(LUMETRA_TR(
                       "CheckText",
                       "The frequency %1 is above %2, the most scores a problem's data may count."),
                   {Quoted(token), NumberText(kMostScores)}));
  }
  return std::nullopt;
}

// The count, the total and the total of the squares the tutor works out from the data stay
// within what it keeps: no more scores than kMostScores, sums within single precision.
Fault CheckTotals(const std::vector<std::string>& tokens, char digit) {
  // Expects tokens that CheckData has already accepted one by one. The sums are kept in double so
  // that a sum too large for single precision can still be measured and named.
  double count = 0, total = 0, squares = 0;
  const std::size_t step = digit == '2' ? 1 : 2;
  for (std::size_t i = 0; i + step - 1 < tokens.size(); i += step) {
    const std::string& score = tokens[i];
    const std::size_t hyphen = score.find('-', 1);
    // An interval counts as its midpoint: "45-49" with frequency 3 gives x = 47 and adds 3 to the
    // count, 141 to the total and 6627 to the squares.
    const double x = digit == '4'
                         ? (Val(score.substr(0, hyphen)) + Val(score.substr(hyphen + 1))) / 2
                         : Val(score);
    const double f = step == 1 ? 1 : Val(tokens[i + 1]);
    count += f, total += x * f, squares += x * x * f;
  }
  // Frequencies that pass singly can still be too many together: two of 600000 make 1200000.
  if (count > kMostScores) {
    return At(ProblemField::Data,
              Fill(LUMETRA_TR("CheckText",
                              "The data count %1 scores; the most a problem may count is %2."),
                   {NumberText(count), NumberText(kMostScores)}));
  }
  const std::pair<double, const char*> sums[] = {
      {total, LUMETRA_TR_NOOP("CheckText", "The total of the scores is %1, beyond %2, the largest "
                                           "number the tutor keeps.")},
      {squares, LUMETRA_TR_NOOP("CheckText", "The total of their squares is %1, beyond %2, the "
                                             "largest number the tutor keeps.")},
  };
  for (const auto& [sum, tooLarge] : sums) {
    // The total may be negative, hence the absolute value. A score of 1e20 is a valid number, yet
    // its square, 1e40, is refused here.
    if (std::fabs(sum) > FLT_MAX) {
      return At(ProblemField::Data,
                Fill(Translated("CheckText", tooLarge), {NumberText(sum), NumberText(FLT_MAX)}));
    }
  }
  return std::nullopt;
}

// The data as the data-form digit reads them: raw scores (2), score and frequency pairs (3),
// interval and frequency pairs (4); a value problem (1) reads none. Every token is a number as
// the file writes it (or an interval of two), so that the tutor reads what the student reads.
Fault CheckData(std::string_view data, char digit) {
  if (auto fault =
          CheckLength(ProblemField::Data, data,
                      LUMETRA_TR("CheckText", "The data text is longer than %1 characters."))) {
    return fault;
  }
  // The length limit above holds for a value problem too, although its data is not read any
  // further.
  if (digit == '1') return std::nullopt;
  const std::vector<std::string> tokens = SplitAtBlanks(data);
  if (tokens.empty()) {
    return At(ProblemField::Data,
              LUMETRA_TR("CheckText", "A problem of this type needs score data."));
  }
  if (digit != '2' && tokens.size() % 2 != 0) {
    return At(ProblemField::Data,
              digit == '3'
                  ? LUMETRA_TR("CheckText", "The last score of the data has no frequency.")
                  : LUMETRA_TR("CheckText", "The last interval of the data has no frequency."));
  }
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // In paired data the frequencies stand at odd positions; raw scores have none.
    const bool frequency = digit != '2' && i % 2 == 1;
    if (auto fault = frequency ? CheckFrequency(tokens[i]) : CheckScore(tokens[i], digit))
      return fault;
  }
  // Runs after the loop because it reads the tokens with Val and looks for the hyphen of an
  // interval without checking them again.
  return CheckTotals(tokens, digit);
}

}  // namespace

std::optional<ProblemFault> CheckProblem(const ProblemTexts& texts) {
  // Trimmed as ToProblemRec trims it, so " M2 " is judged in the form that is stored.
  const std::string type = Trim(texts.ProbType);
  if (auto fault = CheckType(type)) return fault;
  if (auto fault =
          CheckLength(ProblemField::Situation, texts.Situation,
                      LUMETRA_TR("CheckText", "The situation is longer than %1 characters."))) {
    return fault;
  }
  if (auto fault =
          CheckLength(ProblemField::Query, texts.Query,
                      LUMETRA_TR("CheckText", "The question is longer than %1 characters."))) {
    return fault;
  }
  if (auto fault = CheckData(texts.Data, type[1])) return fault;
  if (auto fault = CheckGiven(texts.Given)) return fault;
  if (auto fault = CheckGoal(texts.Goal)) return fault;
  // Built after the field checks, since a type or given text wider than its field would be cut in
  // the record and the markers judged against the cut text.
  const ProblemRec problem = ToProblemRec(texts);
  for (const auto& [text, field] : {std::pair{&texts.Situation, ProblemField::Situation},
                                    std::pair{&texts.Query, ProblemField::Query}}) {
    if (std::optional<std::string> fault = MarkerFault(*text, problem)) return At(field, *fault);
  }
  return std::nullopt;
}

ProblemRec ToProblemRec(const ProblemTexts& texts) {
  ProblemRec problem;
  problem.ProbType = Trim(texts.ProbType);
  problem.Situation = texts.Situation;
  problem.Query = texts.Query;
  problem.Data = SingleBlanks(texts.Data);
  problem.Given = SingleBlanks(texts.Given);
  problem.Goal = Trim(texts.Goal);
  return problem;
}

// The values follow the order in which ProblemTexts declares its fields. They are all strings, so
// a changed order there would still compile and put texts in the wrong fields.
ProblemTexts TextsOf(const ProblemRec& problem) {
  return {problem.ProbType.Trimmed(), problem.Situation, problem.Query,
          problem.Data,               problem.Given.Trimmed(), problem.Goal.Trimmed()};
}

}  // namespace lumetra
