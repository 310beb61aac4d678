#include "tutor/evaluation.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/read_number.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/calculation.h"
#include "tutor/misconception.h"

namespace lumetra {
namespace {

using testing::Box;
using testing::Boxes;

// The tutor's solution of one problem of the bank.
struct Solved {
  explicit Solved(int n) {
    InitProblemBank(state);
    InitNormalTable(state);
    ResetSolution(state);
    SolveProblem(state, n, dialogs);
  }

  void Evaluate(const WorkspaceBoxes& boxes) {
    ReadWorkspace(state, boxes);
    EvaluateWorkspace(state, boxes);
  }

  int TutorState(const std::string& topic) const {
    for (int c = 1; c <= state.SolutionCount; ++c) {
      if (state.Solution[c].Topic.Trimmed() == topic) return state.Solution[c].State;
    }
    ADD_FAILURE() << "no solution entry " << topic;
    return -1;
  }

  // The states of Workspace entries 0 (goal), 1 to 9 (givens) or 10 to 18 (subgoals).
  std::vector<int> StudentStates(int first, int count) const {
    std::vector<int> states;
    for (int w = first; w < first + count; ++w) states.push_back(state.Workspace[w].State);
    return states;
  }

  lumetra::TutorState state;
  testing::RecordingDialogs dialogs;
};

// Either route of the tutor's value, rounded to the decimals typed: problem 18's area below 80 is
// .6950 through the z-table and .693533 on the exact curve.
TEST(SameValue, EitherRouteRoundedToTheDecimalsTyped) {
  const ValueRoutes below80(.6950, {.693533});
  const struct {
    const char* typed;
    int result;
  } cases[] = {
      {".6935", ValueRight}, {".695", ValueRight}, {".69", ValueRight},  {".70", ValueRight},
      {".692", ValueWrong},  {".6940", ValueWrong}, {"69.5", ValueWrong}, {"", ValueWrong},
  };
  for (const auto& c : cases) EXPECT_EQ(SameValue(below80, c.typed), c.result) << c.typed;
}

TEST(ReadWorkspace, CopiesTheBoxesAndReadsNonNumbersAsZero) {
  lumetra::TutorState state;
  state.Workspace[3].State = Given_Value_Right;
  state.Workspace[3].Formula = 7;
  const WorkspaceBoxes boxes =
      Boxes("  mean ", "80abc", {{"number", "12"}, {"", ""}, {"sd", "ten"}}, {{"total-scores", "-.5e1"}});
  ReadWorkspace(state, boxes);
  EXPECT_EQ(state.WorkspaceCount, 18);
  EXPECT_EQ(state.Workspace[0].Topic.Trimmed(), "mean");
  EXPECT_EQ(state.Workspace[0].Value, 80);
  EXPECT_EQ(state.Workspace[0].Role.Trimmed(), "goal");
  EXPECT_EQ(state.Workspace[1].Value, 12);
  EXPECT_EQ(state.Workspace[2].Topic.Trimmed(), "");
  EXPECT_EQ(state.Workspace[3].Topic.Trimmed(), "sd");
  EXPECT_EQ(state.Workspace[3].Value, 0);
  EXPECT_EQ(state.Workspace[3].Role.Trimmed(), "given");
  EXPECT_EQ(state.Workspace[3].State, 0);
  EXPECT_EQ(state.Workspace[3].Formula, 7);
  EXPECT_EQ(state.Workspace[10].Value, -5);
  EXPECT_EQ(state.Workspace[10].Role.Trimmed(), "calc");
  EXPECT_EQ(state.Workspace[18].Role.Trimmed(), "calc");
}

// Problem 1: givens number 12 and total-scores 960, goal mean 80.
TEST(EvaluateWorkspace, GoalAndGivenStatesOfAMeanProblem) {
  const std::vector<Box> swapped = {{"total-scores", "960"}, {"number", "12"}};
  const struct {
    const char* name;
    WorkspaceBoxes boxes;
    int goal;
    std::vector<int> givens;  // boxes 1 to 3
    int tutorNumber, tutorTotal;
  } cases[] = {
      {"right, with the givens in swapped boxes", Boxes("mean", "80.00", swapped), 6, {16, 16, 0},
       16, 16},
      {"off in the decimals typed", Boxes("mean", "80.004", swapped), 5, {16, 16, 0}, 16, 16},
      {"goal value blank", Boxes("mean", "  ", swapped), 4, {16, 16, 0}, 16, 16},
      {"goal value wrong", Boxes("mean", "79.99", swapped), 5, {16, 16, 0}, 16, 16},
      {"goal value 0 is not blank", Boxes("mean", "0", swapped), 5, {16, 16, 0}, 16, 16},
      {"wrong goal, whatever its value", Boxes("sd", "80", swapped), 2, {16, 16, 0}, 16, 16},
      {"no goal caption", Boxes("", "80", swapped), 1, {16, 16, 0}, 16, 16},
      {"given value box blank", Boxes("mean", "80", {{"number", ""}, {"total-scores", "960"}}), 6,
       {14, 16, 0}, 14, 16},
      {"given value 0 typed", Boxes("mean", "80", {{"number", "0"}, {"total-scores", "960"}}), 6,
       {15, 16, 0}, 15, 16},
      {"given value not a number", Boxes("mean", "80", {{"number", "x"}, {"total-scores", "960"}}),
       6, {15, 16, 0}, 15, 16},
      {"a given the problem does not state", Boxes("mean", "80", {{"mean", "80"}}), 6, {12, 0, 0},
       11, 11},
      {"the same topic twice: only the first box counts",
       Boxes("mean", "80", {{"number", "11"}, {"number", "12"}, {"total-scores", "960"}}), 6,
       {15, 12, 16}, 15, 16},
      {"a given beyond the first boxes is still found",
       Boxes("mean", "80", {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
                            {"number", "12"}, {"total-scores", "960"}}),
       6, {0, 0, 0}, 16, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Solved s(1);
    s.Evaluate(c.boxes);
    EXPECT_EQ(s.state.Workspace[0].State, c.goal);
    EXPECT_EQ(s.TutorState("mean"), c.goal);
    EXPECT_EQ(s.StudentStates(1, 3), c.givens);
    EXPECT_EQ(s.TutorState("number"), c.tutorNumber);
    EXPECT_EQ(s.TutorState("total-scores"), c.tutorTotal);
  }
}

// Problem 2: no givens; the tutor reads number 10 and total-scores 2240 from the raw scores, and
// the text says "a first-year class of 10 students". A student may list what the text states
// among the givens: right with its right value, and its subgoal then counts as found.
TEST(EvaluateWorkspace, ACountTheTextStatesMayStandAmongTheGivens) {
  const struct {
    const char* name;
    std::vector<Box> givens, subgoals;
    std::vector<int> student;  // given boxes 1 and 2
    int tutorNumber;
  } cases[] = {
      {"the count as a given", {{"number", "10"}}, {{"total-scores", "2240"}}, {16, 0}, 26},
      {"as a given and a subgoal", {{"number", "10"}}, {{"total-scores", "2240"}, {"number", "10"}},
       {16, 0}, 26},
      {"a wrong count", {{"number", "11"}}, {{"total-scores", "2240"}}, {12, 0}, 21},
      {"a total the tutor works out is no given", {{"mean", "224"}}, {{"total-scores", "2240"}},
       {12, 0}, 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Solved s(2);
    s.Evaluate(Boxes("mean", "224", c.givens, c.subgoals));
    EXPECT_EQ(s.StudentStates(1, 2), c.student);
    EXPECT_EQ(s.TutorState("number"), c.tutorNumber);
    EXPECT_EQ(s.TutorState("total-scores"), Subgoal_Value_Right);
  }
}

// Problem 17: givens mean 50, sd 10, score 60; subgoals z-score 1 and percent-below .8413; goal
// percent-above .1587.
TEST(EvaluateWorkspace, SubgoalStatesOfAPercentProblem) {
  const std::vector<Box> givens = {{"mean", "50"}, {"sd", "10"}, {"score", "60"}};
  const struct {
    const char* name;
    std::vector<Box> subgoals;
    std::vector<int> student;  // subgoal boxes 1 to 3
    int zScore, percentBelow;
  } cases[] = {
      {"both right in swapped boxes", {{"percent-below", ".84"}, {"z-score", "1"}}, {26, 26, 0}, 26,
       26},
      {"a percentage written as a percent", {{"z-score", "1"}, {"percent-below", "84.13"}},
       {26, 25, 0}, 26, 25},
      {"a value missing, the other subgoal left out", {{"z-score", " "}}, {24, 0, 0}, 24, 21},
      {"a subgoal the tutor does not need", {{"t-score", "60"}, {"z-score", "1"}}, {22, 26, 0}, 26,
       21},
      {"the same subgoal twice", {{"z-score", "1"}, {"z-score", "1"}, {"percent-below", ".8413"}},
       {26, 22, 26}, 26, 26},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Solved s(17);
    s.Evaluate(Boxes("percent-above", ".16", givens, c.subgoals));
    EXPECT_EQ(s.state.Workspace[0].State, Goal_Value_Right);
    EXPECT_EQ(s.StudentStates(1, 3), (std::vector<int>{16, 16, 16}));
    EXPECT_EQ(s.StudentStates(10, 3), c.student);
    EXPECT_EQ(s.TutorState("z-score"), c.zScore);
    EXPECT_EQ(s.TutorState("percent-below"), c.percentBelow);
  }
}

// The value comparison comes before the blank test of a given or subgoal box, so a blank box
// matches a tutor value of 0 (problem 27 reads the z-score 0 from the area .5).
TEST(EvaluateWorkspace, ABlankBoxMatchesATutorValueOfZero) {
  Solved s(27);
  s.Evaluate(Boxes("score", "", {{"percent-below", ".5"}}, {{"z-score", ""}, {"mean", "0"}}));
  EXPECT_EQ(s.state.Workspace[0].State, Goal_Value_Missing);
  EXPECT_EQ(s.StudentStates(10, 2), (std::vector<int>{Subgoal_Value_Right, Subgoal_Value_Wrong}));
}

// A value typed beyond the double range reads as the largest single-precision value: wrong, not
// the 0 that would match a tutor value of 0.
TEST(EvaluateWorkspace, AValueBeyondTheDoubleRangeIsWrongEvenAgainstZero) {
  Solved s(27);
  s.Evaluate(Boxes("score", "", {{"percent-below", ".5"}}, {{"z-score", "1e999"}}));
  EXPECT_EQ(s.state.Workspace[10].Value, std::numeric_limits<float>::max());
  EXPECT_EQ(s.StudentStates(10, 1), (std::vector<int>{Subgoal_Value_Wrong}));
  s.Evaluate(Boxes("score", "", {{"percent-below", ".5"}}, {{"z-score", "-1e999"}}));
  EXPECT_EQ(s.state.Workspace[10].Value, -std::numeric_limits<float>::max());
  EXPECT_EQ(s.StudentStates(10, 1), (std::vector<int>{Subgoal_Value_Wrong}));
}

TEST(EvaluateWorkspace, EveryEvaluationStartsAfresh) {
  Solved s(1);
  s.Evaluate(Boxes("mean", "80", {{"number", "12"}, {"total-scores", "960"}}));
  EXPECT_EQ(s.TutorState("number"), Given_Value_Right);
  s.Evaluate(Boxes("", "", {}));
  EXPECT_EQ(s.state.Workspace[0].State, Goal_Topic_Missing);
  EXPECT_EQ(s.TutorState("mean"), Goal_Topic_Missing);
  EXPECT_EQ(s.TutorState("number"), Given_Topic_Missing);
  EXPECT_EQ(s.StudentStates(1, 18), std::vector<int>(18, 0));
}

TEST(EvaluateWorkspace, WithoutASolvedProblemEveryNamedTopicIsWrong) {
  lumetra::TutorState state;
  const WorkspaceBoxes boxes = Boxes("mean", "80", {{"number", "12"}}, {{"z-score", "1"}});
  ReadWorkspace(state, boxes);
  EvaluateWorkspace(state, boxes);
  EXPECT_EQ(state.Workspace[0].State, Goal_Topic_Wrong);
  EXPECT_EQ(state.Workspace[1].State, Given_Topic_Wrong);
  EXPECT_EQ(state.Workspace[10].State, Subgoal_Topic_Wrong);
}

// ---- A careful student's answers to every problem, worked out apart from the engine ----

double AreaBelow(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The z below which an area lies, by halving an interval on the curve.
double ZBelow(double area) {
  double low = -10;
  double high = 10;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    (AreaBelow(middle) < area ? low : high) = middle;
  }
  return (low + high) / 2;
}

// What a careful student reads off a problem: its givens by name, and its data as the situation
// window shows them, an interval ("0-9") standing for its midpoint; the sd is the population sd.
class CarefulStudent {
 public:
  explicit CarefulStudent(const ProblemRec& problem) {
    std::istringstream given(problem.Given.Trimmed());
    for (std::string topic, value; given >> topic >> value;) {
      givens_[topic] = testing::ReadNumber(value);
    }
    std::istringstream data(problem.Data);
    const char form = problem.ProbType.Trimmed().back();
    for (std::string score; data >> score;) {
      double frequency = 1;
      if (form != '2') data >> frequency;
      const auto hyphen = score.find('-', 1);  // an interval, whatever the type code says
      const double x =
          hyphen == std::string::npos
              ? testing::ReadNumber(score)
              : (testing::ReadNumber(score.substr(0, hyphen)) +
                 testing::ReadNumber(score.substr(hyphen + 1))) / 2;
      scores_.emplace_back(x, frequency);
    }
  }

  double Given(const std::string& topic) const { return givens_.at(topic); }
  bool Gives(const std::string& topic) const { return givens_.count(topic) > 0; }

  double Number() const {
    if (Gives("number")) return Given("number");
    double n = 0;
    for (const auto& [x, f] : scores_) n += f;
    return n;
  }
  double Mean() const {
    if (Gives("mean")) return Given("mean");
    if (Gives("total-scores")) return Given("total-scores") / Number();
    double total = 0;
    for (const auto& [x, f] : scores_) total += x * f;
    return total / Number();
  }
  double Sd() const {
    if (Gives("sd")) return Given("sd");
    if (Gives("sum-squares")) return std::sqrt(Given("sum-squares") / Number());
    double squares = 0;
    for (const auto& [x, f] : scores_) squares += (x - Mean()) * (x - Mean()) * f;
    return std::sqrt(squares / Number());
  }
  double Z() const { return (Given("score") - Mean()) / Sd(); }
  double Below() const { return AreaBelow(Z()); }
  double Above() const { return 1 - Below(); }
  double ScoreWithBelow(double area) const { return Mean() + ZBelow(area) * Sd(); }

 private:
  std::map<std::string, double> givens_;
  std::vector<std::pair<double, double>> scores_;
};

using Answer = double (*)(const CarefulStudent& s);

// Every problem in use, answered as its question asks.
TEST(EvaluateWorkspace, ACarefulStudentsAnswerToEveryProblemIsRight) {
  const Answer mean = [](const CarefulStudent& s) { return s.Mean(); };
  const Answer sd = [](const CarefulStudent& s) { return s.Sd(); };
  const Answer z = [](const CarefulStudent& s) { return s.Z(); };
  const Answer below = [](const CarefulStudent& s) { return s.Below(); };
  const Answer above = [](const CarefulStudent& s) { return s.Above(); };
  const Answer onScale = [](const CarefulStudent& s) {
    return s.Given("mean2") + s.Given("sd2") * s.Z();
  };
  const struct {
    int problem;
    Answer answer;
  } cases[] = {
      {1, mean},    {2, mean},    {3, mean},  {4, mean},  {5, sd},      {6, sd},
      {7, sd},      {8, sd},      {9, z},     {10, z},    {11, z},      {12, z},
      {13, onScale}, {14, onScale}, {15, [](const CarefulStudent& s) { return 50 + 10 * s.Z(); }},
      {16, onScale}, {17, above}, {18, below}, {19, below}, {20, above}, {22, below},
      {21,
       [](const CarefulStudent& s) {
         const double other = (s.Given("score2") - s.Given("mean2")) / s.Given("sd2");
         return std::fabs(s.Below() - AreaBelow(other));
       }},
      {23, above},  {24, below},
      {25, [](const CarefulStudent& s) { return s.ScoreWithBelow(1 - s.Given("percent-above")); }},
      {26, z},
      {27, [](const CarefulStudent& s) { return s.ScoreWithBelow(s.Given("percent-below")); }},
      {28, [](const CarefulStudent& s) { return s.ScoreWithBelow(1 - s.Given("percent-above")); }},
      {29, [](const CarefulStudent& s) { return s.ScoreWithBelow(s.Given("percent-below")); }},
      {30, above},  {31, above},  {32, mean}, {33, above}, {34, mean}, {35, mean},
      {36, sd},     {37, sd},     {38, below},
  };
  std::set<int> covered;
  for (const auto& c : cases) {
    Solved s(c.problem);
    const std::string goal = s.state.ProblemBank[c.problem].Goal.Trimmed();
    const double answer = c.answer(CarefulStudent(s.state.ProblemBank[c.problem]));
    for (int decimals : {2, 3, 4, 8}) {
      // Written with a point, as the student types it, under any locale.
      char typed[64] = {};
      std::to_chars(typed, typed + sizeof typed - 1, answer, std::chars_format::fixed, decimals);
      SCOPED_TRACE("problem " + std::to_string(c.problem) + " " + goal + " " + typed);
      s.Evaluate(Boxes(goal.c_str(), typed, {}));
      EXPECT_EQ(s.state.Workspace[0].State, Goal_Value_Right);
    }
    covered.insert(c.problem);
  }
  EXPECT_EQ(covered.size(), 38u);
}

// The values the mended problems were refusing or accepting wrongly, goal and subgoal alike; a
// right one never gets a slip's hint.
TEST(EvaluateWorkspace, RightAndWrongValuesOfTheMendedProblems) {
  const struct {
    int problem;
    const char* topic;
    const char* typed;
    bool right;
  } cases[] = {
      {14, "t-score", "98.75", true},        {14, "t-score", "49.38", false},
      {16, "t-score", "87.32", true},        {15, "t-score", "62.60", true},
      {18, "percent-below", ".6935", true},  {18, "percent-below", ".6950", true},
      {18, "percent-below", ".694", true},   {18, "percent-below", ".6940", false},
      {22, "percent-below", ".7444", true},  {22, "percent-below", ".7454", true},
      {25, "score", "62.82", true},          {25, "score", "62.8", true},
      {25, "score", "62.81", false},         {28, "score", "69.50", true},
      {28, "score", "82.85", false},         {32, "mean", "66.42", true},
      {30, "percent-above", ".036", false},  {30, "percent-above", ".0446", true},
      {30, "percent-above", ".0457", false}, {31, "percent-above", ".045", true},
      {17, "percent-above", ".8413", false}, {17, "percent-above", "15.87", false},
      {38, "percent-below", "69.15", false}, {6, "sd", "20.67", false},
      {12, "sum-squares", "3924.11", true},  {20, "sum-squares", "3924.11", true},
      {8, "sum-squares", "3924.11", true},   {16, "sum-squares", "9324.67", true},
      {24, "sum-squares", "9324.67", true},  {28, "sd", "2.41", true},
      {28, "mean", "66.42", true},           {33, "percent-above", ".5692", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.problem) + " " + c.topic + " " + c.typed);
    Solved s(c.problem);
    const std::string goal = s.state.ProblemBank[c.problem].Goal.Trimmed();
    const bool isGoal = goal == c.topic;
    s.Evaluate(isGoal ? Boxes(c.topic, c.typed, {})
                      : Boxes(goal.c_str(), "", {}, {{c.topic, c.typed}}));
    const int state = isGoal ? s.state.Workspace[0].State : s.state.Workspace[10].State;
    EXPECT_EQ(state, isGoal ? (c.right ? Goal_Value_Right : Goal_Value_Wrong)
                            : (c.right ? Subgoal_Value_Right : Subgoal_Value_Wrong));
    if (c.right) {
      EXPECT_EQ(MisconceptionHint(s.state, c.topic, c.typed), "");
    }
  }
}

TEST(ShowSolution, WritesGivensSubgoalsAndGoalIntoTheirBoxes) {
  Solved mean(2);
  WorkspaceBoxes expected;
  expected.SubgoalLbl[0] = "total-scores";
  expected.SubgoalText[0] = " 2240";
  expected.SubgoalLbl[1] = "number";
  expected.SubgoalText[1] = " 10";
  expected.FQLbl = "mean";
  expected.AnswerText = " 224";
  const WorkspaceBoxes shown = ShowSolution(mean.state);
  EXPECT_EQ(shown.GivenLbl, expected.GivenLbl);
  EXPECT_EQ(shown.GivenText, expected.GivenText);
  EXPECT_EQ(shown.SubgoalLbl, expected.SubgoalLbl);
  EXPECT_EQ(shown.SubgoalText, expected.SubgoalText);
  EXPECT_EQ(shown.FQLbl, expected.FQLbl);
  EXPECT_EQ(shown.AnswerText, expected.AnswerText);

  // Fractions and negative numbers in the system's number text; the shown solution evaluates
  // as right throughout.
  Solved z(12);
  const WorkspaceBoxes solution = ShowSolution(z.state);
  EXPECT_EQ(solution.GivenLbl[0], "number");
  EXPECT_EQ(solution.GivenText[1], " 72");
  EXPECT_EQ(solution.FQLbl, "z-score");
  EXPECT_EQ(solution.AnswerText.substr(0, 5), "-.015");
  z.Evaluate(solution);
  EXPECT_EQ(z.state.Workspace[0].State, Goal_Value_Right);
  for (int c = 1; c <= z.state.SolutionCount; ++c) {
    const int state = z.state.Solution[c].State;
    EXPECT_TRUE(state == 6 || state == 16 || state == 26) << z.state.Solution[c].Topic.Trimmed();
  }
}

TEST(ClearWorkspace, EmptiesEveryBox) {
  const WorkspaceBoxes cleared = ClearWorkspace();
  EXPECT_TRUE(cleared.FQLbl.empty());
  EXPECT_TRUE(cleared.AnswerText.empty());
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(cleared.GivenLbl[i].empty() && cleared.GivenText[i].empty());
    EXPECT_TRUE(cleared.SubgoalLbl[i].empty() && cleared.SubgoalText[i].empty());
  }
}

}  // namespace
}  // namespace lumetra
