#include "tutor/misconception.h"

#include <gtest/gtest.h>

#include <string>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"
#include "tutor/calculation.h"

namespace lumetra {
namespace {

// The bank and the normal table, with one problem solved by the tutor.
struct Problem {
  explicit Problem(int n) {
    InitProblemBank(state);
    InitNormalTable(state);
    Solve(n);
  }

  void Solve(int n) {
    ResetSolution(state);
    SolveProblem(state, n, dialogs);
  }

  TutorState state;
  testing::RecordingDialogs dialogs;
};

const std::string kBelowForAbove = "Hint: your percent-above is the area below, not above.";
const std::string kAboveForBelow = "Hint: your percent-below is the area above, not below.";
std::string Flipped(const std::string& topic) {
  return "Hint: your " + topic + " has the sign of the z-score flipped.";
}

std::string SampleVariance(const std::string& topic) {
  return "Hint: your " + topic + " divides by n - 1; here divide by n.";
}

TEST(Misconception, AWrongValueIsTracedToTheSlipThatGivesIt) {
  const struct {
    int problem;
    const char* topic;
    const char* typed;  // the student's
    std::string hint;
  } cases[] = {
      // Problem 18 (P2, patients' blood sugar): the sample variance and what follows from it.
      {18, "variance", "56.27", SampleVariance("variance")},
      {18, "sd", "7.50", SampleVariance("sd")},
      {18, "z-score", "0.48", SampleVariance("z-score")},
      {18, "percent-below", ".6844", SampleVariance("percent-below")},
      {18, "percent-below", ".30", kAboveForBelow},  // 1 - .695 is .305: a half is right either way
      {18, "percent-below", "69.5", "Hint: enter a percentage as a proportion: .695, not 69.5."},
      {5, "sd", "3.08", SampleVariance("sd")},  // the square root of 180 / 19
      // Problem 17 (P1): mean 50, sd 10, score 60; z 1, percent-below .8413, goal .1587.
      {17, "percent-above", ".8413", kBelowForAbove},
      {17, "percent-above", ".84", kBelowForAbove},
      {17, "percent-above", "15.87", "Hint: enter a percentage as a proportion: .1587, not 15.87."},
      {17, "percent-above", "1", "Hint: your percent-above is the z-score; work on from it."},
      {17, "percent-below", ".1587", kAboveForBelow},
      {17, "z-score", "-1", "Hint: your z-score has the wrong sign."},
      {17, "z-score", "10", "Hint: your z-score leaves the deviation undivided by the sd."},
      // Problem 13 (S1): mean 163, sd 26, score 176; z .5, t-score 55.
      {13, "t-score", "45", Flipped("t-score")},
      {13, "t-score", ".5", "Hint: your t-score is the z-score; work on from it."},
      {13, "t-score", "180", "Hint: your t-score leaves the deviation undivided by the sd."},
      {13, "z-score", ".92", "Hint: your z-score has the mean and the sd swapped."},
      {13, "z-score", ".02", "Hint: your z-score uses the variance where the sd belongs."},
      // Problem 5 (D1): number 20, sum-squares 180; variance 9, sd 3.
      {5, "sd", "9", "Hint: your sd is the variance; the sd is its square root."},
      {5, "variance", "3", "Hint: your variance is the sd; square the sd."},
      // Problem 6 (D2): the mean 224 given for the sd 19.61.
      {6, "sd", "224", "Hint: your sd has the mean and the sd swapped."},
      // Problem 21 (C1): between two scores .428; outside them .572.
      {21, "percent-between", ".572", "Hint: your percent-between is the area outside, not between."},
      // Problem 25 (T1): the score of the top 10 % is 62.8; below the mean it would be 37.2.
      {25, "score", "37.2", Flipped("score")},
      // Values that no known slip gives.
      {17, "percent-above", ".5", ""},
      {17, "percent-above", "84.13", ""},
      {17, "z-score", "2", ""},
      {18, "z-score", "3", ""},
      {2, "mean", "200", ""},
      {1, "mean", "79.9", ""},
      {40, "which-larger", "1", ""},
      {18, "percent-below", "0", ""},
      {18, "percent-below", "-1e30", ""},
      {18, "percent-below", "3e38", ""},
      // Topics the solution does not hold.
      {17, "variance", "100", ""},
      {17, "nonsense", "1", ""},
      {17, "", "0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.problem) + " " + c.topic + " " + c.typed);
    Problem p(c.problem);
    EXPECT_EQ(MisconceptionHint(p.state, c.topic, c.typed), c.hint);
    EXPECT_TRUE(p.dialogs.shown.empty());  // slips that leave the table say nothing
  }
}

TEST(Misconception, ARightValueNeverGetsAHint) {
  Problem p(1);
  for (int n = 1; n <= 40; ++n) {
    p.Solve(n);
    for (int c = 1; c <= p.state.SolutionCount; ++c) {
      const TopicEntry& entry = p.state.Solution[c];
      SCOPED_TRACE(std::to_string(n) + " " + entry.Topic.Trimmed());
      for (const double right : entry.Routes.All()) {
        EXPECT_EQ(MisconceptionHint(p.state, entry.Topic.Trimmed(), ShownValue(right)), "");
      }
    }
  }
}

TEST(Misconception, TheTopicIsTrimmedAndTheSolutionLeftAsItWas) {
  Problem p(17);
  const TutorState before = p.state;
  EXPECT_EQ(MisconceptionHint(p.state, "  percent-above ", ".8413"), kBelowForAbove);
  ASSERT_EQ(p.state.SolutionCount, before.SolutionCount);
  for (int c = 1; c <= before.SolutionCount; ++c) {
    EXPECT_EQ(p.state.Solution[c].Topic.Trimmed(), before.Solution[c].Topic.Trimmed());
    EXPECT_EQ(p.state.Solution[c].Value, before.Solution[c].Value);
  }
}

// Problems of the editor that the formulas cannot work out (a zero number or sd, a percentage at
// the end of the table): the slips are tried all the same, silently and without a NaN.
TEST(Misconception, DegenerateProblemsAreTriedSilently) {
  const struct {
    const char* type;
    const char* given;
    const char* goal;
    const char* topic;
    const char* typed;
  } cases[] = {
      {"D1", "number 1 sum-squares 0", "sd", "sd", "1"},         // n - 1 is 0
      {"D1", "number 0 sum-squares 5", "sd", "sd", "5"},         // n is 0
      {"Z1", "mean 0 sd 0 score 3", "z-score", "z-score", "3"},  // sd is 0
      {"P1", "mean 50 sd 0 score 60", "percent-above", "percent-above", "1"},
      {"T1", "mean 50 sd 10 percent-above 0", "score", "score", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Problem p(1);
    ProblemRec& own = p.state.ProblemBank[41];
    own.ProbType = c.type;
    own.Given = c.given;
    own.Goal = c.goal;
    p.Solve(41);
    p.dialogs.shown.clear();
    const std::string hint = MisconceptionHint(p.state, c.topic, c.typed);
    EXPECT_EQ(hint.find("nan"), std::string::npos) << hint;
    EXPECT_EQ(hint.find("inf"), std::string::npos) << hint;
    EXPECT_TRUE(p.dialogs.shown.empty());
  }
}

TEST(Misconception, NothingToTraceBeforeAProblemIsSolved) {
  TutorState state;
  EXPECT_EQ(MisconceptionHint(state, "mean", "3"), "");
}

}  // namespace
}  // namespace lumetra
