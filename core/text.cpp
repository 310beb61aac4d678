#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace lumetra {

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// Length of the longest prefix of s (after the sign) that forms a number; 0 when none.
std::size_t NumberLength(std::string_view s) {
  std::size_t i = SkipDigits(s, 0);
  bool digits = i > 0;
  if (i < s.size() && s[i] == '.') {
    const std::size_t after = SkipDigits(s, i + 1);
    digits = digits || after > i + 1;
    i = after;
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t end = SkipDigits(s, j);
    if (end > j) i = end;
  }
  return i;
}

// Whether a number that does not fit a double lies beyond its range rather than below its
// smallest step: its order of magnitude (the digits before the point, or the zeros after it, moved
// by the exponent) is positive. Only far outside the double range does the rough count decide.
bool BeyondRange(std::string_view number) {
  std::size_t i = 0;
  while (i < number.size() && number[i] == '0') ++i;
  const std::size_t whole = SkipDigits(number, i) - i;
  long long magnitude = static_cast<long long>(whole);
  i += whole;
  if (whole == 0 && i < number.size() && number[i] == '.') {
    const std::size_t first = i + 1;
    std::size_t j = first;
    while (j < number.size() && number[j] == '0') ++j;
    magnitude = -static_cast<long long>(j - first);
  }
  const std::size_t e = number.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::size_t j = e + 1;
    const bool negative = j < number.size() && number[j] == '-';
    if (j < number.size() && (number[j] == '+' || number[j] == '-')) ++j;
    long long exponent = 0;
    // Saturates far beyond any double exponent, so that no count overflows.
    for (; j < number.size() && IsDigit(number[j]); ++j) {
      exponent = std::min(exponent * 10 + (number[j] - '0'), 1000000000LL);
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude > 0;
}

// Drops the zero before the point ("0.5" -> ".5") and adds the blank of a non-negative number.
std::string WithSign(std::string digits, bool negative) {
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  return (negative ? "-" : " ") + digits;
}

// The number text of a value with at most this many significant digits, rounded to nearest.
std::string NumberText(double value, int digits) {
  if (!std::isfinite(value) || value == 0) return " 0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::general, digits);
  return WithSign(std::string(buffer, result.ptr), value < 0);
}

// The decimals a typed number carries: the digits after its point less its exponent ("2.50" 2,
// "1.5e-1" 2, "80" 0, "abc" 0). The count saturates far beyond any decimals that matter.
int TypedDecimals(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::string_view number = text.substr(0, NumberLength(text));
  const std::size_t e = std::min(number.find_first_of("eE"), number.size());
  const std::size_t point = number.find('.');
  const long long fraction = point < e ? static_cast<long long>(e - point - 1) : 0;
  long long exponent = 0;
  std::size_t j = e + 1;
  const bool negative = j < number.size() && number[j] == '-';
  if (j < number.size() && (number[j] == '+' || number[j] == '-')) ++j;
  for (; j < number.size(); ++j) exponent = std::min(exponent * 10 + (number[j] - '0'), 100000LL);
  const long long decimals = fraction + (negative ? exponent : -exponent);
  return static_cast<int>(std::clamp(decimals, -100000LL, 100000LL));
}

}  // namespace

double Val(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t length = NumberLength(text);
  if (length == 0) return 0;
  double value = 0;
  const std::string_view number = text.substr(0, length);
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as the largest double, so that every range check sees it; too small as 0.
    value = BeyondRange(number) ? std::numeric_limits<double>::max() : 0;
  } else if (result.ec != std::errc() || !std::isfinite(value)) {
    return 0;
  }
  return negative ? -value : value;
}

// A float carries about seven digits: more would show the noise of its binary form ("77.06667",
// not "77.066666"). A double keeps 15, so that .1 + .2 reads .3.
std::string Str(float value) { return NumberText(value, 7); }

std::string Str(double value) { return NumberText(value, 15); }

std::string Str(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string ShownValue(double value) {
  value = Finite(value);
  if (value == 0) return " 0";
  const int whole = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  const int decimals = std::clamp(7 - whole, 2, 20);
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, decimals);
  std::string digits(buffer, result.ptr);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.back() == '.') digits.pop_back();
  if (digits == "0") return " 0";
  return WithSign(digits, value < 0);
}

bool IsAcceptedValue(std::string_view typed, std::span<const double> answers) {
  const double value = Val(typed);
  // Half a unit of the last decimal, for 0 to 15 decimals.
  static constexpr double kHalfUnits[] = {.5,   .05,  .005, 5e-4,  5e-5,  5e-6,  5e-7,  5e-8,
                                          5e-9, 5e-10, 5e-11, 5e-12, 5e-13, 5e-14, 5e-15, 5e-16};
  const double half = kHalfUnits[std::clamp(TypedDecimals(typed), 2, 15)];
  for (const double answer : answers) {
    if (!std::isfinite(answer)) continue;
    // The last bits of two doubles never decide: a half unit read back from text stays a half.
    const double slack = 1e-12 * std::max({1.0, std::fabs(value), std::fabs(answer)});
    if (std::fabs(value - answer) <= half + slack) return true;
  }
  return false;
}

bool IsAcceptedValue(std::string_view typed, std::initializer_list<double> answers) {
  return IsAcceptedValue(typed, std::span<const double>(answers.begin(), answers.size()));
}

std::string Format(double value, std::string_view pattern) {
  const auto point = pattern.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  const bool leadingZero = !pattern.empty() && pattern[0] == '0';
  value = Finite(value);
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::fixed, decimals);
  std::string digits(buffer, result.ptr);
  if (!leadingZero && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  // A value that rounds to zero is written without a minus sign.
  const bool negative = value < 0 && digits.find_first_of("123456789") != std::string::npos;
  return (negative ? "-" : "") + digits;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundToHundredth(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e300) return value;
  return std::nearbyint(value * 100) / 100;
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

float ToSingle(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

double Finite(double value) { return std::isfinite(value) ? value : 0; }

std::string WithDecimalComma(std::string_view pointText) {
  std::string text = Trim(pointText);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  text[point] = ',';
  const bool bare = point == 0 || (point == 1 && (text[0] == '-' || text[0] == '+'));
  if (bare) text.insert(point, "0");
  return text;
}

namespace {

// Whether the digits before a decimal comma are parted in threes by points ("1.234", "12.345.678").
bool GroupedInThrees(std::string_view whole) {
  const std::size_t first = whole.find('.');
  if (first == 0 || first > 3) return false;
  for (std::size_t at = first; at < whole.size(); at += 4) {
    if (whole[at] != '.' || at + 4 > whole.size()) return false;
    for (std::size_t d = at + 1; d < at + 4; ++d) {
      if (!IsDigit(whole[d])) return false;
    }
  }
  return true;
}

}  // namespace

std::string WithDecimalPoint(std::string_view typed) {
  std::size_t start = typed.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string(typed);
  if (typed[start] == '+' || typed[start] == '-') ++start;
  std::size_t end = start;
  while (end < typed.size() && (IsDigit(typed[end]) || typed[end] == '.' || typed[end] == ',')) ++end;
  const std::string_view number = typed.substr(start, end - start);
  const std::size_t comma = number.find(',');
  if (comma == std::string_view::npos || comma + 1 >= number.size() || !IsDigit(number[comma + 1])) {
    return std::string(typed);
  }
  std::string whole(number.substr(0, comma));
  if (whole.find('.') != std::string::npos) {
    if (!GroupedInThrees(whole)) return std::string(typed);
    std::erase(whole, '.');
  }
  return std::string(typed.substr(0, start)) + whole + "." + std::string(number.substr(comma + 1)) +
         std::string(typed.substr(end));
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    tokens.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return tokens;
}

}  // namespace lumetra
