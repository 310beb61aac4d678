/*
 * Checks how texts, topic names and numbers reach the student through the installed phrasebook,
 * and that they stay in English when none is installed. A guard object installs a marked language
 * for the length of one test, so brackets, angle brackets or a comma in a result show that the
 * phrasebook was asked. The installation outlasts the call that makes it, so the guard must undo
 * it before the next test runs. Filling numbered parts into a pattern needs no language and is
 * checked on its own.
 */
#include "core/phrasebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"

namespace lumetra {
namespace {

// A language whose every text is marked and whose decimal sign is the comma.
class MarkedLanguage : public Phrasebook {
 public:
  std::string Translate(std::string_view context, std::string_view source) const override {
    return "[" + std::string(context) + ":" + std::string(source) + "]";
  }
  std::string TopicName(std::string_view topic) const override { return "<" + std::string(topic) + ">"; }
  std::string Number(std::string_view pointText) const override { return WithDecimalComma(pointText); }
};

// The body of the destructor runs before language_ is destroyed, so no pointer to a dead language
// stays installed, even when a failed assertion ends the test early.
class InMarkedLanguage {
 public:
  InMarkedLanguage() { UsePhrasebook(&language_); }
  ~InMarkedLanguage() { UsePhrasebook(nullptr); }

 private:
  MarkedLanguage language_;
};

TEST(PhrasebookTest, WithoutOneTheEnglishTextsStand) {
  EXPECT_EQ(LUMETRA_TR("FeedbackText", "The Goal is missing"), "The Goal is missing");
  EXPECT_EQ(ShownTopic("percent-above"), "percent-above");
  EXPECT_EQ(ShownNumber(" .1587"), " .1587");
  EXPECT_EQ(ShownNumbers("1.8 9 2.0 22"), "1.8 9 2.0 22");
}

TEST(PhrasebookTest, TextsTopicsAndNumbersGoThroughTheInstalledOne) {
  InMarkedLanguage marked;
  EXPECT_EQ(LUMETRA_TR("FeedbackText", "The Goal is missing"), "[FeedbackText:The Goal is missing]");
  EXPECT_EQ(ShownTopic("mean"), "<mean>");
  // The leading blank goes and a zero comes in front of the comma.
  EXPECT_EQ(ShownNumber(" .1587"), "0,1587");
}

// Only the numbers of a text change: not the digits of names, files or intervals, nor the point
// that ends a sentence.
TEST(PhrasebookTest, ShownNumbersChangesOnlyTheNumbers) {
  InMarkedLanguage marked;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1.8 9 2.0 22", "1,8 9 2,0 22"},
      {".10 for 10 %", "0,10 for 10 %"},
      {"mean = 72.18 and sd = 11.84.", "mean = 72,18 and sd = 11,84."},
      {"45-49 1 50-54 3", "45-49 1 50-54 3"},
      {"mean2 in s_rec1.dat, version 1.", "mean2 in s_rec1.dat, version 1."},
      {"-1.96", "-1,96"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ShownNumbers(text), shown) << text;
}

TEST(PhrasebookTest, FillPutsThePartsInOnePass) {
  struct Case {
    std::string Pattern;
    std::vector<std::string> Parts;
    std::string Filled;
  };
  // In the third case the part put in for %1 is itself "%2"; a second pass over the result would
  // turn it into "x".
  const std::vector<Case> cases = {
      {"The goal, %1, should be added on.", {"mean"}, "The goal, mean, should be added on."},
      {"%2 comes before %1", {"one", "two"}, "two comes before one"},
      {"a part that holds %2: %1", {"%2", "x"}, "a part that holds x: %2"},
      {"%3 has no part; 100 % stays", {"a"}, "%3 has no part; 100 % stays"},
      {"ends in %", {}, "ends in %"},
  };
  for (const Case& c : cases) {
    const std::string a = c.Parts.size() > 0 ? c.Parts[0] : "";
    const std::string b = c.Parts.size() > 1 ? c.Parts[1] : "";
    // A braced list has its length fixed where it is written, so each count of parts needs its own
    // call.
    const std::string filled = c.Parts.size() == 0   ? Fill(c.Pattern, {})
                               : c.Parts.size() == 1 ? Fill(c.Pattern, {a})
                                                     : Fill(c.Pattern, {a, b});
    EXPECT_EQ(filled, c.Filled) << c.Pattern;
  }
}

}  // namespace
}  // namespace lumetra
