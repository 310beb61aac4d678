/*
 * Checks which problem texts are accepted, which field and reason a refusal names, and how
 * accepted texts are put into the bank's form. Refusals come from spoiling one text of a valid
 * problem at a time, so the named field can only be the spoiled one. Score data have a table of
 * their own, because the digit of the type decides how they are read. Reasons are compared by
 * their beginning, which leaves the rest of the wording free.
 */
#include "core/problem_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tutor_state.h"

namespace lumetra {
namespace {

// The texts stand in the order type, situation, question, data, given, goal. The data are empty,
// which this type allows.
ProblemTexts Valid() {
  return {"P1", "A test with mean 50.", "Who scored above 60?", "", "mean 50 sd 10 score 60",
          "percent-above"};
}

TEST(ProblemCheckTest, EveryBuiltInProblemPasses) {
  TutorState state;
  InitProblemBank(state);
  for (int n = 1; n <= BuiltInProblemCount; ++n) {
    const auto fault = CheckProblem(TextsOf(state.ProblemBank[n]));
    // The message is built only when the expectation fails, and then there is a fault to read the
    // reason from.
    EXPECT_FALSE(fault.has_value()) << n << ": " << fault->Reason;
  }
}

// One change to a valid problem each, the field it spoils and the start of the reason.
TEST(ProblemCheckTest, RefusesWhatTheTutorCannotSolve) {
  struct Case {
    // A pointer to the member to spoil, so that one loop can change any of the texts.
    std::string ProblemTexts::*Text;
    std::string value;
    ProblemField field;
    std::string reason;
  };
  // One character over the limit, the shortest text that has to be refused.
  const std::string longText(ProblemTextLimit + 1, 'x');
  const Case cases[] = {
      {&ProblemTexts::ProbType, "", ProblemField::ProbType, "The type must be"},
      {&ProblemTexts::ProbType, "X1", ProblemField::ProbType, "The type must be"},
      {&ProblemTexts::ProbType, "P5", ProblemField::ProbType, "The type must be"},
      {&ProblemTexts::ProbType, "P12", ProblemField::ProbType, "The type must be"},
      {&ProblemTexts::Goal, "  ", ProblemField::Goal, "The problem has no goal."},
      {&ProblemTexts::Goal, "median", ProblemField::Goal, "The goal \"median\" is not a topic"},
      {&ProblemTexts::Goal, "mean sd", ProblemField::Goal, "The goal must be one topic."},
      {&ProblemTexts::Given, "mean 50 sd", ProblemField::Given, "The given \"sd\" has no value."},
      {&ProblemTexts::Given, "mean fifty", ProblemField::Given, "The value \"fifty\" of \"mean\""},
      {&ProblemTexts::Given, "mean 5O", ProblemField::Given, "The value \"5O\""},
      {&ProblemTexts::Given, "mean 1e999", ProblemField::Given, "The value \"1e999\""},
      {&ProblemTexts::Given, "avg 50", ProblemField::Given, "The given \"avg\" is not a topic"},
      {&ProblemTexts::Given, "mean 50 mean 60", ProblemField::Given, "\"mean\" is given twice."},
      {&ProblemTexts::Given, std::string(81, 'm'), ProblemField::Given, "The given pairs are longer than 80"},
      {&ProblemTexts::Situation, longText, ProblemField::Situation, "The situation is longer"},
      {&ProblemTexts::Query, longText, ProblemField::Query, "The question is longer"},
  };
  for (const Case& c : cases) {
    ProblemTexts texts = Valid();
    texts.*c.Text = c.value;
    const auto fault = CheckProblem(texts);
    // An assertion that stops the test, since the lines after it read through fault.
    ASSERT_TRUE(fault.has_value()) << c.value;
    EXPECT_EQ(fault->Field, c.field) << c.value;
    EXPECT_EQ(fault->Reason.substr(0, c.reason.size()), c.reason) << c.value;
  }
}

TEST(ProblemCheckTest, DataOfTheFormTheDigitNames) {
  // Digit 1 does without data, 2 takes single scores, 3 takes a score and its frequency in turn, 4
  // an interval and its frequency. So "97 2 92" under M3 pairs 97 with 2 and leaves 92 without a
  // frequency.
  struct Case {
    const char* type;
    const char* data;
    const char* reason;  // empty: accepted
  };
  const Case cases[] = {
      {"M1", "", ""},
      {"M2", "217  216 215", ""},
      {"M2", "", "A problem of this type needs score data."},
      {"M2", "217 x26", "The score \"x26\" is not a number."},
      {"S3", ".5 2 -1 3 1e2 0 72.25 1", ""},
      {"S3", "0-9 0 10-19 1", "The score \"0-9\" is not a number."},  // an interval needs form 4
      {"M3", "97 2 92 7", ""},
      {"M3", "97 2 92", "The last score of the data has no frequency."},
      {"M3", "97 two", "The frequency \"two\" is not a number."},
      {"M4", "45-49 1 0-9 0 1.5-2.5 3", ""},
      {"M4", "45-49 1 50-54", "The last interval of the data has no frequency."},
      {"M4", "45/49 1", "\"45/49\" is not an interval such as \"45-49\"."},
      {"M4", "-5-0 1", "\"-5-0\" is not an interval"},
      {"M4", "45- 1 2 3", "\"45-\" is not an interval"},
  };
  for (const Case& c : cases) {
    // Question and goal stay the same in all cases, so a fault can only come from the type and its
    // data.
    ProblemTexts texts{c.type, "", "What is the mean?", c.data, "", "mean"};
    const auto fault = CheckProblem(texts);
    if (std::string(c.reason).empty()) {
      EXPECT_FALSE(fault.has_value()) << c.data << ": " << fault->Reason;
    } else {
      ASSERT_TRUE(fault.has_value()) << c.data;
      EXPECT_EQ(fault->Field, ProblemField::Data);
      EXPECT_EQ(fault->Reason.substr(0, std::string(c.reason).size()), c.reason) << c.data;
    }
  }
}

TEST(ProblemCheckTest, TheBankHoldsSingleBlanksAndTrimmedCodes) {
  // Runs of blanks shrink to one in the data and the given pairs, whose tokens are parted by
  // blanks. The situation is prose and keeps its double blank.
  const ProblemRec problem =
      ToProblemRec({" P1 ", "Two  blanks stay.", "Q", "  1   2 ", " mean  50   sd 10 ", " sd "});
  EXPECT_EQ(problem.ProbType.Trimmed(), "P1");
  EXPECT_EQ(problem.Situation, "Two  blanks stay.");
  EXPECT_EQ(problem.Data, "1 2");
  EXPECT_EQ(problem.Given.Trimmed(), "mean 50 sd 10");
  EXPECT_EQ(problem.Goal.Trimmed(), "sd");
}

}  // namespace
}  // namespace lumetra
