#include "tutor/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

// One row of a solution table as the tests expect it.
struct Row {
  std::string topic;
  double value;
  std::string role;
  int formula;
};

// A state with the built-in bank and the normal table, solving problems the way the navigation
// does: ResetSolution, then SolveProblem.
struct Engine {
  Engine() {
    InitProblemBank(state);
    InitNormalTable(state);
  }

  void Solve(int n) {
    ResetSolution(state);
    SolveProblem(state, n, dialogs);
  }

  // Puts a problem of our own into slot 41, which the bank leaves free, and solves it.
  void SolveOwn(const char* type, const char* data, const char* given, const char* goal) {
    ProblemRec& problem = state.ProblemBank[41];
    problem.ProbType = type;
    problem.Data = data;
    problem.Given = given;
    problem.Goal = goal;
    Solve(41);
  }

  std::vector<Row> Table() const {
    std::vector<Row> rows;
    for (int c = 1; c <= state.SolutionCount; ++c) {
      const TopicEntry& e = state.Solution[c];
      rows.push_back({e.Topic.Trimmed(), e.Value, e.Role.Trimmed(), e.Formula});
    }
    return rows;
  }

  const TopicEntry* Find(const std::string& topic) const {
    for (int c = 1; c <= state.SolutionCount; ++c) {
      if (state.Solution[c].Topic.Trimmed() == topic) return &state.Solution[c];
    }
    return nullptr;
  }

  double GoalValue() const {
    for (int c = 1; c <= state.SolutionCount; ++c) {
      if (state.Solution[c].Role.Trimmed() == "goal") return state.Solution[c].Value;
    }
    ADD_FAILURE() << "no goal entry";
    return 0;
  }

  TutorState state;
  testing::RecordingDialogs dialogs;
};

void ExpectTable(const std::vector<Row>& actual, const std::vector<Row>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1) + " " + expected[i].topic);
    EXPECT_EQ(actual[i].topic, expected[i].topic);
    EXPECT_NEAR(actual[i].value, expected[i].value, 1e-4);
    EXPECT_EQ(actual[i].role, expected[i].role);
    EXPECT_EQ(actual[i].formula, expected[i].formula);
  }
}

TEST(SolveProblem, BuildsTheSolutionTablesOfTheWorkedProblems) {
  const struct {
    int n;
    std::vector<Row> table;
  } cases[] = {
      // Givens only: the goal just receives its value and formula.
      {1, {{"number", 12, "given", 0}, {"total-scores", 960, "given", 0}, {"mean", 80, "goal", 1}}},
      // Raw scores of a mean problem: the totals become subgoals, no total-squares.
      {2, {{"mean", 224, "goal", 1}, {"total-scores", 2240, "calc", 0}, {"number", 10, "calc", 0}}},
      {5,
       {{"number", 20, "given", 0},
        {"sum-squares", 180, "given", 0},
        {"sd", 3, "goal", 2},
        {"variance", 9, "calc", 3}}},
      // From a percentage: percent-below by formula 8, the z-score looked up (0.9 -> 1.28).
      {25,
       {{"mean", 50, "given", 0},
        {"sd", 10, "given", 0},
        {"percent-above", .10, "given", 0},
        {"score", 62.8, "goal", 11},
        {"percent-below", .9, "calc", 8},
        {"z-score", 1.28, "calc", 5}}},
      // A scale score on the scale the problem gives: mean 100 and sd 20 for problem 14, the
      // t-score's own 50 and 10 for problem 13.
      {14,
       {{"number", 10, "given", 0},
        {"score", 30, "given", 0},
        {"mean2", 100, "given", 0},
        {"sd2", 20, "given", 0},
        {"t-score", 98.75459, "goal", 7},
        {"total-scores", 306, "calc", 0},
        {"total-squares", 10292, "calc", 0},
        {"mean", 30.6, "calc", 1},
        {"sum-squares", 928.4, "calc", 4},
        {"variance", 92.84, "calc", 3},
        {"sd", 9.635352, "calc", 2},
        {"z-score", -.0622708, "calc", 6}}},
      {13,
       {{"mean", 163, "given", 0},
        {"sd", 26, "given", 0},
        {"score", 176, "given", 0},
        {"mean2", 50, "given", 0},
        {"sd2", 10, "given", 0},
        {"t-score", 55, "goal", 7},
        {"z-score", .5, "calc", 6}}},
      // A stated number outranks the count of the frequency data (which would be 75 too here,
      // so the role shows it); intermediates appear innermost first.
      {7,
       {{"number", 75, "given", 0},
        {"sd", 11.15029, "goal", 2},
        {"total-scores", 5780, "calc", 0},
        {"total-squares", 454770, "calc", 0},
        {"mean", 77.06667, "calc", 1},
        {"sum-squares", 9324.667, "calc", 4},
        {"variance", 124.3289, "calc", 3}}},
      // A percentage problem over the given mean and sd: z-score, then the area below.
      {17,
       {{"mean", 50, "given", 0},
        {"sd", 10, "given", 0},
        {"score", 60, "given", 0},
        {"percent-above", .1587, "goal", 10},
        {"z-score", 1, "calc", 6},
        {"percent-below", .8413, "calc", 9}}},
      // No formula for which-larger: value 0, formula 0, nothing appended.
      {40,
       {{"mean", 130, "given", 0},
        {"sd", 10, "given", 0},
        {"score", 142, "given", 0},
        {"mean2", 140, "given", 0},
        {"sd2", 12, "given", 0},
        {"score2", 152, "given", 0},
        {"which-larger", 0, "goal", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("problem " + std::to_string(c.n));
    Engine engine;
    engine.Solve(c.n);
    ExpectTable(engine.Table(), c.table);
    EXPECT_TRUE(engine.dialogs.shown.empty());
  }
}

TEST(SolveProblem, ComparesTwoDistributionsOrFallsBackToOne) {
  Engine engine;
  // Problem 21: z-score (67 - 72.18) / 11.84 = -.4375, read from the table at -.44 (area
  // .33); z-score2 (67 - 60) / 10 = .7 (area .758).
  engine.Solve(21);
  EXPECT_NEAR(engine.GoalValue(), .428, 1e-6);
  EXPECT_EQ(engine.Find("z-score2")->Formula, 6);
  EXPECT_NEAR(engine.Find("percent-below")->Value, .33, 1e-6);
  EXPECT_NEAR(engine.Find("percent-below2")->Value, .758, 1e-6);
  // Problem 39 gives no mean2: z-score2 of score2 in the one distribution, (65.3 - 63) / 2 = 1.15
  // (area .8749), z-score (61.5 - 63) / 2 = -.75 (area .2266).
  engine.Solve(39);
  EXPECT_EQ(engine.Find("z-score2")->Formula, 6);
  EXPECT_NEAR(engine.Find("z-score2")->Value, 1.15, 1e-6);
  EXPECT_EQ(engine.Find("percent-between")->Formula, 12);
  EXPECT_NEAR(engine.GoalValue(), .6483, 1e-6);
  // Without score2 or a second distribution, z-score2 is the z-score itself and is not recorded.
  engine.SolveOwn("C1", "", "mean 63 sd 2 score 61.5", "percent-between");
  EXPECT_EQ(engine.Find("z-score2"), nullptr);
}

TEST(SolveProblem, ReadsIntervalsAsTheirMidpoints) {
  Engine engine;
  engine.SolveOwn("D4", "45-49 1 50-54 1", "", "sd");
  EXPECT_EQ(engine.Find("number")->Value, 2);
  EXPECT_EQ(engine.Find("total-scores")->Value, 99);
  EXPECT_EQ(engine.Find("total-squares")->Value, 47 * 47 + 52 * 52);
}

// Derived values come from the unrounded ones: a total of .1 is not read back as the float .1f,
// and the table keeps single precision only in the value it shows.
TEST(TopicValue, WorksFromTheUnroundedValues) {
  Engine engine;
  engine.SolveOwn("M1", "", "number 3 total-scores .1", "mean");
  EXPECT_EQ(TopicValue(engine.state, " total-scores ", engine.dialogs), .1);
  EXPECT_EQ(engine.Find("mean")->Routes.Table, .1 / 3);
  EXPECT_EQ(engine.Find("mean")->Value, static_cast<float>(.1 / 3));
  // A topic with neither an entry nor a formula is 0 and leaves the table as it was.
  const int count = engine.state.SolutionCount;
  EXPECT_EQ(TopicValue(engine.state, "score2", engine.dialogs), 0);
  EXPECT_EQ(engine.state.SolutionCount, count);
}

// The goal of every problem of the bank. Each value was worked out apart from this program, with
// a calculator in double precision from the bank's data and givens (interval midpoints, the
// given number where one is stated, the areas and z-scores read from the four-digit normal table
// with its rounding rules), and written to five decimals.
TEST(SolveProblem, SolvesEveryProblemOfTheBank) {
  const double goals[41] = {
      0,
      80,       224,      77.06667, 72.17857,  // 1-4   mean
      3,        19.61122, 11.15029, 11.83836,  // 5-8   sd
      1,        2.20232,  1.28229,  -.01508,   // 9-12  z-score
      55,       98.75459, 62.60023, 87.32469,  // 13-16 scale scores
      .1587,    .695,     .3192,    .5714,     // 17-20 percent-below or -above
      .428,     .7454,    .7967,    .1841,     // 21-24 comparisons
      62.8,     .72972,   2.18540,  69.49777,  // 25-28 transforms
      66.4,     .0446,    .0446,    66.41907,  // 29-32
      .5675,    40.5,     77.06667, 11.53473,  // 33-36
      11.15029, .6915,    .6483,    0,         // 37-40
  };
  Engine engine;
  for (int n = 1; n <= BuiltInProblemCount; ++n) {
    engine.Solve(n);
    EXPECT_NEAR(engine.GoalValue(), goals[n], 1e-4) << "problem " << n;
  }
  EXPECT_TRUE(engine.dialogs.shown.empty());
}

TEST(SolveProblem, ArithmeticTheBankNeverProducesGivesZero) {
  const struct {
    const char* name;
    const char* type;
    const char* data;
    const char* given;
    const char* goal;
    double goalValue;
  } cases[] = {
      {"zero number", "M1", "", "number 0 total-scores 960", "mean", 0},
      {"zero sd", "Z1", "", "mean 50 sd 0 score 60", "z-score", 0},
      {"negative variance", "D1", "", "number 20 sum-squares -2000", "sd", 0},
      {"given topic without a value", "M1", "", "number 12 total-scores", "mean", 0},
      {"no scores at all", "D2", "", "", "sd", 0},
      {"incomplete last score pair", "M3", "97 2 92", "", "mean", 97},
      {"incomplete last interval pair", "M4", "45-49 1 50-54", "", "mean", 47},
      {"interval without a hyphen", "M4", "45-49 1 50", "", "mean", 47},
      {"interval without its high bound", "M4", "45-49 1 50-", "", "mean", 47},
      {"a total beyond single precision", "M1", "", "number 1e-30 total-scores 1e30", "mean",
       std::numeric_limits<float>::max()},
      {"squares beyond double precision", "D2", "1e200 1e200", "", "sd", 0},
      // A score asked for with nothing to start from asks for itself again; that inner request
      // reads 0 instead of recursing for ever.
      {"formulas asking for each other", "T1", "", "mean 50 sd 10", "score", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.SolveOwn(c.type, c.data, c.given, c.goal);
    EXPECT_FLOAT_EQ(engine.GoalValue(), static_cast<float>(c.goalValue));
    for (const Row& row : engine.Table()) EXPECT_TRUE(std::isfinite(row.value)) << row.topic;
    EXPECT_TRUE(engine.dialogs.shown.empty());
  }
}

TEST(SolveProblem, GoesOnWithZeroAfterARangeMessage) {
  Engine engine;
  // Everyone above the score: the area below is 0, which the table cannot turn into a z-score.
  engine.SolveOwn("T1", "", "mean 50 sd 10 percent-above 1", "score");
  ASSERT_EQ(engine.dialogs.Texts(), std::vector<std::string>{"The Number is Out of Range."});
  EXPECT_EQ(engine.Find("z-score")->Value, 0);
  EXPECT_EQ(engine.GoalValue(), 50);
}

TEST(LoadGivens, KeepsTheLastEntryForTheGoalWhenTheGivensFillTheTable) {
  std::string given;
  for (int i = 0; i < 20; ++i) given += "a 1 ";
  Engine engine;
  engine.SolveOwn("M1", "", given.c_str(), "mean");
  ASSERT_EQ(engine.state.SolutionCount, 20);
  EXPECT_EQ(engine.state.Solution[19].Role.Trimmed(), "given");
  EXPECT_EQ(engine.state.Solution[20].Topic.Trimmed(), "mean");
  EXPECT_EQ(engine.state.Solution[20].Role.Trimmed(), "goal");
}

}  // namespace
}  // namespace lumetra
