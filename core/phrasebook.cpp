/*
 * Sends text and numbers meant for the user through one installed phrasebook, a plain English one
 * until UsePhrasebook sets another. Each lookup asks that shared pointer, which is never null, so
 * a switch affects the next call and not the strings already returned. ShownNumbers finds the
 * numbers inside a longer text, and Fill puts parts into a pattern without consulting the
 * phrasebook.
 */
#include "core/phrasebook.h"

#include <vector>

namespace lumetra {

namespace {

class English : public Phrasebook {
 public:
  std::string Translate(std::string_view, std::string_view source) const override {
    return std::string(source);
  }
  std::string TopicName(std::string_view topic) const override { return std::string(topic); }
  std::string Number(std::string_view pointText) const override { return std::string(pointText); }
};

const English kEnglish;
const Phrasebook* installed = &kEnglish;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number of a text starts here: a digit, or a point before a digit, with no letter,
// digit or point before it (so "mean2", "s_rec1.dat" and "45-49" keep their characters).
bool NumberStarts(std::string_view text, std::size_t i) {
  const char c = text[i];
  const bool starts = IsDigit(c) || (c == '.' && i + 1 < text.size() && IsDigit(text[i + 1]));
  // At i = 0 there is no character before this one, so text[i - 1] may be read only after this
  // return.
  if (!starts || i == 0) return starts;
  const char before = text[i - 1];
  const bool letter = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') ||
                      before == '_' || IsDigit(before) || before == '.';
  return !letter;
}

}  // namespace

void UsePhrasebook(const Phrasebook* book) { installed = book != nullptr ? book : &kEnglish; }

const Phrasebook& CurrentPhrasebook() { return *installed; }

std::string Translated(std::string_view context, std::string_view source) {
  return installed->Translate(context, source);
}

std::string ShownTopic(std::string_view topic) { return installed->TopicName(topic); }

std::string ShownNumber(std::string_view pointText) { return installed->Number(pointText); }

std::string ShownNumbers(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!NumberStarts(text, i)) {
      out += text[i++];
      continue;
    }
    // NumberStarts found a digit at i or right after it, so number ends up above i and the outer
    // loop advances. "1.2.3" goes out as one number.
    std::size_t end = i;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
    // A point that ends a sentence ("is 12.") is no part of the number.
    std::size_t number = end;
    while (number > i && text[number - 1] == '.') --number;
    out += installed->Number(text.substr(i, number - i));
    i = number;
  }
  return out;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  const std::vector<std::string_view> filled(parts);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder without a part stays as written: with two parts, "%3" is copied as text. One
      // digit is read, so "%10" is part 1 followed by a 0.
      if (n < filled.size()) {
        out += filled[n];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace lumetra
