#include "tutor/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <random>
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
#include "tutor/variants.h"

namespace lumetra {
namespace {

using testing::Box;
using testing::Boxes;

// The tutor's solution of one problem of the bank.
struct Solved {
  // The order matters: SolveProblem comes last because it works on the state that the three calls
  // before it have filled and reset.
  explicit Solved(int n) {
    InitProblemBank(state);
    InitNormalTable(state);
    ResetSolution(state);
    SolveProblem(state, n, dialogs);
  }

  // Reading must come before grading, which works on the entries just read. The boxes are passed
  // to the grading as well, because a blank box and a typed 0 both read as the number 0 and only
  // the text tells them apart.
  void Evaluate(const WorkspaceBoxes& boxes) {
    ReadWorkspace(state, boxes);
    EvaluateWorkspace(state, boxes);
  }

  // Gives the state of the first solution entry with this topic, counting from 1. An unknown topic
  // records a failure without ending the test, and the -1 returned matches no expected state, so
  // the caller's comparison fails too.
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
  // Leftovers from an earlier round: reading must clear State to 0 but leave Formula at 7, as
  // checked below.
  state.Workspace[3].State = Given_Value_Right;
  state.Workspace[3].Formula = 7;
  // The arguments are the goal's caption and value, then the given boxes, then the subgoal boxes.
  // Reading takes the number at the front of the text, so "80abc" gives 80, "ten" gives 0 and
  // "-.5e1" gives -5.
  const WorkspaceBoxes boxes =
      Boxes("  mean ", "80abc", {{"number", "12"}, {"", ""}, {"sd", "ten"}}, {{"total-scores", "-.5e1"}});
  ReadWorkspace(state, boxes);
  // The count is the last index, 9 givens plus 9 subgoals; the goal at index 0 is not included.
  // Boxes left empty still get their entry and role, as entry 18 shows.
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
  // Subgoal box 1 lands at entry 10, right after the nine given entries.
  EXPECT_EQ(state.Workspace[10].Value, -5);
  EXPECT_EQ(state.Workspace[10].Role.Trimmed(), "calc");
  EXPECT_EQ(state.Workspace[18].Role.Trimmed(), "calc");
}

// Problem 1: givens number 12 and total-scores 960, goal mean 80.
TEST(EvaluateWorkspace, GoalAndGivenStatesOfAMeanProblem) {
  const std::vector<Box> swapped = {{"total-scores", "960"}, {"number", "12"}};
  // The last digit of a state has the same meaning for each kind of box: 1 topic not named, 2
  // wrong topic, 4 value blank, 5 value wrong, 6 value right. Givens add 10 to it and subgoals add
  // 20. A box with no caption stays at 0, except the goal, which gets 1.
  const struct {
    const char* name;
    WorkspaceBoxes boxes;
    // Rounding follows the decimals typed: 80.00 meets 80 at two decimals, while 80.004 is
    // compared at three, where the tutor has 80.000, and so gets 5.
    int goal;
    std::vector<int> givens;  // boxes 1 to 3
    // The states left on the tutor's own entries, where 11 means the student never named that
    // given. With number typed as 11 and then as 12, the first box settles the entry at 15 and the
    // second gets 12 as a surplus topic, even though its value is right.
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
    // A new solution for each case keeps states from one row out of the next.
    Solved s(1);
    s.Evaluate(c.boxes);
    EXPECT_EQ(s.state.Workspace[0].State, c.goal);
    // The goal's state is written to both sides, so the tutor's entry for mean carries 1 or 2 even
    // when the student named no goal or another one.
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
    // The tutor holds number as a subgoal here, so finding it among the givens yields 26, not 16.
    // A wrong count gets 12 rather than 15, since only a matching value makes it acceptable as a
    // given, and the tutor's entry then stays at 21, not found.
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
  // The tutor's values follow from these: z is (60 - 50) / 10 = 1, the area below it is .8413, and
  // the area above is 1 - .8413 = .1587.
  const std::vector<Box> givens = {{"mean", "50"}, {"sd", "10"}, {"score", "60"}};
  const struct {
    const char* name;
    std::vector<Box> subgoals;
    std::vector<int> student;  // subgoal boxes 1 to 3
    // A percent typed for a proportion is a wrong value, 25, because the topic itself is needed;
    // 22 is kept for a topic that is not needed or has already been used by an earlier box.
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
    // At the two decimals typed, .1587 rounds to .16, so the goal is right in each case and only
    // the subgoals vary.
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
  // With z at 0 the score equals the mean, and the mean is not 0, since a typed 0 is wrong for it.
  // The blank goal box therefore matches nothing and is reported as missing, unlike the blank
  // z-score box.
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
  // The sign must survive the limit, so a huge negative number becomes the lowest single-precision
  // value. Grading again on the same object replaces the earlier result.
  s.Evaluate(Boxes("score", "", {{"percent-below", ".5"}}, {{"z-score", "-1e999"}}));
  EXPECT_EQ(s.state.Workspace[10].Value, -std::numeric_limits<float>::max());
  EXPECT_EQ(s.StudentStates(10, 1), (std::vector<int>{Subgoal_Value_Wrong}));
}

// The first round leaves states behind; grading empty boxes must then put the tutor's entries back
// to their missing states and the student's 18 given and subgoal entries back to 0.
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

// A state that was never solved has no topics to match, so each named box gets the wrong-topic
// code and none is left ungraded.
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
  // The area grows with z, so halving can tell which side to keep. For an area of .5 the first
  // middle is 0, whose area is not less than .5, so high moves to 0 and low then climbs towards
  // it. The interval starts 20 wide, and 200 halvings take it down to the limit of double
  // precision. An area outside what -10 to 10 covers would end at an edge of the search instead.
  double low = -10;
  double high = 10;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    (AreaBelow(middle) < area ? low : high) = middle;
  }
  return (low + high) / 2;
}

// The four-digit normal table as a student holds it, worked out here from the curve: the area
// below z = i / 100 (i from 0 to 300), times 10000.
long HandEntry(int i) { return std::lround(10000 * AreaBelow(i / 100.0)); }

// What a careful student reads off that table for a z-score: the area of z rounded to hundredths,
// of both neighbours when z lies half-way between them; and the exact area.
std::vector<double> AreasRead(double z) {
  const double hundredths = std::fabs(z) * 100;
  EXPECT_LE(hundredths, 300) << "z " << z;
  std::vector<long> indexes = {std::lround(hundredths)};
  if (std::fabs(hundredths - std::floor(hundredths) - .5) < 1e-9) {
    indexes = {std::lround(std::floor(hundredths)), std::lround(std::ceil(hundredths))};
  }
  std::vector<double> areas = {AreaBelow(z)};
  for (const long i : indexes) {
    const double entry = HandEntry(static_cast<int>(i)) / 10000.0;
    areas.push_back(z < 0 ? 1 - entry : entry);
  }
  return areas;
}

// The z-scores read for an area: of the entry equal to it, else of both entries bracketing it
// (the nearer and the lower, whichever they are); and the exact z.
std::vector<double> ZsRead(double area) {
  const double sign = area < .5 ? -1 : 1;
  const long target = std::lround((area < .5 ? 1 - area : area) * 10000);
  std::vector<double> zs = {ZBelow(area)};
  for (int i = 0; i <= 300; ++i) {
    if (HandEntry(i) == target) {
      zs.push_back(sign * i / 100);
      break;
    }
    if (HandEntry(i) > target) {
      zs.push_back(sign * (i - 1) / 100);
      zs.push_back(sign * i / 100);
      break;
    }
  }
  return zs;
}

// What a careful student reads off a problem: its givens by name, and its data as the situation
// window shows them, an interval ("0-9") standing for its midpoint; the sd is the population sd.
class CarefulStudent {
 public:
  // Reads the record's text alone and uses none of the tutor's results, which keeps the two sets
  // of answers independent.
  explicit CarefulStudent(const ProblemRec& problem) {
    std::istringstream given(problem.Given.Trimmed());
    // The givens are topic and value pairs split by white space; a topic repeated later would
    // overwrite the earlier value.
    for (std::string topic, value; given >> topic >> value;) {
      givens_[topic] = testing::ReadNumber(value);
    }
    std::istringstream data(problem.Data);
    // The last character of the type code tells how the data is laid out: '2' means bare scores,
    // each counted once, and otherwise a frequency follows each score. The trimmed code must not
    // be empty, as back() needs a character.
    const char form = problem.ProbType.Trimmed().back();
    for (std::string score; data >> score;) {
      double frequency = 1;
      if (form != '2') data >> frequency;
      // The search starts at position 1 so that a leading minus sign is not taken for the hyphen
      // of an interval. "0-9" splits into 0 and 9 and becomes 4.5.
      const auto hyphen = score.find('-', 1);  // an interval, whatever the type code says
      const double x =
          hyphen == std::string::npos
              ? testing::ReadNumber(score)
              : (testing::ReadNumber(score.substr(0, hyphen)) +
                 testing::ReadNumber(score.substr(hyphen + 1))) / 2;
      scores_.emplace_back(x, frequency);
    }
  }

  // Throws if the problem does not state the topic, so a wrong entry in the answer table shows up
  // instead of counting as 0. Use Gives first where a topic is optional.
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
  // The second score in its own distribution, or in the first when the problem gives no other.
  double Z2() const {
    if (Gives("mean2")) return (Given("score2") - Given("mean2")) / Given("sd2");
    return (Given("score2") - Mean()) / Sd();
  }
  std::vector<double> Below() const { return AreasRead(Z()); }
  std::vector<double> Above() const { return Complements(Below()); }
  std::vector<double> Between() const {
    std::vector<double> shares;
    for (const double a : AreasRead(Z())) {
      for (const double b : AreasRead(Z2())) shares.push_back(std::fabs(a - b));
    }
    return shares;
  }
  std::vector<double> ScoreWithBelow(double area) const {
    std::vector<double> scores;
    for (const double z : ZsRead(area)) scores.push_back(Mean() + z * Sd());
    return scores;
  }

  static std::vector<double> Complements(std::vector<double> areas) {
    for (double& area : areas) area = 1 - area;
    return areas;
  }

 private:
  std::map<std::string, double> givens_;
  // Pairs of a score, or an interval's midpoint, and its frequency.
  std::vector<std::pair<double, double>> scores_;
};

// Every value a careful student may reach for a problem's goal.
using Answers = std::vector<double> (*)(const CarefulStudent& s);

// How a careful student answers each problem as its question asks; none beyond 39.
Answers AnswersTo(int problem) {
  const Answers mean = [](const CarefulStudent& s) { return std::vector<double>{s.Mean()}; };
  const Answers sd = [](const CarefulStudent& s) { return std::vector<double>{s.Sd()}; };
  const Answers z = [](const CarefulStudent& s) { return std::vector<double>{s.Z()}; };
  const Answers below = [](const CarefulStudent& s) { return s.Below(); };
  const Answers above = [](const CarefulStudent& s) { return s.Above(); };
  const Answers between = [](const CarefulStudent& s) { return s.Between(); };
  const Answers onScale = [](const CarefulStudent& s) {
    return std::vector<double>{s.Given("mean2") + s.Given("sd2") * s.Z()};
  };
  const Answers tScore = [](const CarefulStudent& s) { return std::vector<double>{50 + 10 * s.Z()}; };
  const Answers fromAbove = [](const CarefulStudent& s) {
    return s.ScoreWithBelow(1 - s.Given("percent-above"));
  };
  const Answers fromBelow = [](const CarefulStudent& s) {
    return s.ScoreWithBelow(s.Given("percent-below"));
  };
  const std::array<Answers, 40> answers = {
      nullptr,
      mean,      mean,      mean,    mean,     sd,        sd,        sd,      sd,        // 1-8
      z,         z,         z,       z,        onScale,   onScale,   tScore,  onScale,   // 9-16
      above,     below,     below,   above,    between,   below,     above,   below,     // 17-24
      fromAbove, z,         fromBelow, fromAbove, fromBelow, above,  above,   mean,      // 25-32
      above,     mean,      mean,    sd,       sd,        below,     between,            // 33-39
  };
  return problem >= 1 && problem < static_cast<int>(answers.size()) ? answers[problem] : nullptr;
}

// A value written with a point and so many decimals, as the student types it, under any locale.
std::string Typed(double value, int decimals) {
  char typed[64] = {};
  std::to_chars(typed, typed + sizeof typed - 1, value, std::chars_format::fixed, decimals);
  return typed;
}

// Each value a careful student reaches is right at 2, 3, 4 and 8 decimals; one unit of the last
// decimal beyond all of them (below the lowest, above the highest) is wrong at 2 and 4; the
// other tail of an area gets the hint that says so.
void ExpectCarefulAnswersRight(Solved& s, const ProblemRec& problem, Answers answers) {
  const std::string goal = problem.Goal.Trimmed();
  const std::vector<double> values = answers(CarefulStudent(problem));
  const auto verdict = [&](const std::string& typed) {
    s.Evaluate(Boxes(goal.c_str(), typed.c_str(), {}));
    return s.state.Workspace[0].State;
  };
  for (const double value : values) {
    for (const int decimals : {2, 3, 4, 8}) {
      EXPECT_EQ(verdict(Typed(value, decimals)), Goal_Value_Right) << goal << " " << Typed(value, decimals);
    }
  }
  // The other tail of any right area, on whichever route, is named as such.
  if (goal == "percent-below" || goal == "percent-above") {
    const std::string hint = goal == "percent-below"
                                 ? "Hint: your percent-below is the area above, not below."
                                 : "Hint: your percent-above is the area below, not above.";
    for (const double value : values) {
      const std::string tail = Typed(1 - value, 4);
      if (verdict(tail) == Goal_Value_Right) continue;
      EXPECT_EQ(MisconceptionHint(s.state, goal, tail), hint) << tail;
    }
  }
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  for (const double unit : {.01, .0001}) {
    const int decimals = unit == .01 ? 2 : 4;
    const std::string below = Typed((std::floor(*lowest / unit + 1e-9) - 1) * unit, decimals);
    const std::string above = Typed((std::ceil(*highest / unit - 1e-9) + 1) * unit, decimals);
    EXPECT_EQ(verdict(below), Goal_Value_Wrong) << goal << " " << below;
    EXPECT_EQ(verdict(above), Goal_Value_Wrong) << goal << " " << above;
  }
}

// Every problem of the bank with a goal the tutor computes, answered by every valid route: the
// exact curve, either neighbouring entry of the table for an area, either rounding of a half-way z.
TEST(EvaluateWorkspace, ACarefulStudentsAnswerToEveryProblemIsRight) {
  for (int n = 1; n <= 39; ++n) {
    SCOPED_TRACE("problem " + std::to_string(n));
    Solved s(n);
    ExpectCarefulAnswersRight(s, s.state.ProblemBank[n], AnswersTo(n));
  }
}

// The same for a few variants of every problem that has them, drawn as Practice a Variant draws.
TEST(EvaluateWorkspace, ACarefulStudentsAnswerToEveryVariantIsRight) {
  Solved s(1);
  int variants = 0;
  for (int n = 1; n <= s.state.ProblemCount; ++n) {
    for (const unsigned seed : {1u, 2u, 5u, 6u, 16u, 24u}) {
      std::mt19937 random(seed);
      const std::optional<ProblemRec> variant = MakeVariant(s.state.ProblemBank[n], random);
      if (!variant) continue;
      SCOPED_TRACE("problem " + std::to_string(n) + " seed " + std::to_string(seed) + ": " +
                   variant->Given.Trimmed());
      s.state.ProblemBank[VariantSlot] = *variant;
      ResetSolution(s.state);
      SolveProblem(s.state, VariantSlot, s.dialogs);
      ExpectCarefulAnswersRight(s, *variant, AnswersTo(n));
      ++variants;
    }
  }
  EXPECT_GT(variants, 100);
}

// A student's workspace for problem n (seed 0) or for the variant of it that Practice a Variant
// draws first with that seed: the givens copied right, some subgoals, and the goal row.
struct Worked {
  Worked(int n, unsigned seed) : s(n), problem(n) {
    if (seed != 0) {
      std::mt19937 random(seed);
      const std::optional<ProblemRec> variant = MakeVariant(s.state.ProblemBank[n], random);
      if (!variant) {
        ADD_FAILURE() << "no variant of " << n << " with seed " << seed;
        return;
      }
      s.state.ProblemBank[VariantSlot] = *variant;
      ResetSolution(s.state);
      SolveProblem(s.state, VariantSlot, s.dialogs);
      problem = VariantSlot;
    }
    std::istringstream given(Problem().Given.Trimmed());
    for (std::string topic, value; given >> topic >> value;) givens.emplace_back(topic, value);
  }

  const ProblemRec& Problem() const { return s.state.ProblemBank[problem]; }

  // The workspace with the subgoals, then the entry judged: the goal row for the goal's topic,
  // else one more subgoal.
  WorkspaceBoxes Boxes(const std::vector<Box>& subgoals, const std::string& topic,
                       const std::string& typed) const {
    WorkspaceBoxes boxes;
    boxes.FQLbl = Problem().Goal.Trimmed();
    for (std::size_t i = 0; i < givens.size(); ++i) {
      boxes.GivenLbl[i] = givens[i].first;
      boxes.GivenText[i] = givens[i].second;
    }
    std::size_t row = 0;
    for (; row < subgoals.size(); ++row) {
      boxes.SubgoalLbl[row] = subgoals[row].topic;
      boxes.SubgoalText[row] = subgoals[row].value;
    }
    if (topic == boxes.FQLbl) {
      boxes.AnswerText = typed;
    } else {
      boxes.SubgoalLbl[row] = topic;
      boxes.SubgoalText[row] = typed;
    }
    return boxes;
  }

  Solved s;
  int problem;
  std::vector<std::pair<std::string, std::string>> givens;
};

// The entries of the four-digit table that the cases below read, worked out from the curve.
TEST(EvaluateWorkspace, TheTableEntriesTheCasesRead) {
  const std::map<int, long> entries = {
      {30, 6179},  {31, 6217},  {51, 6950},  {62, 7324},  {63, 7357},  {103, 8485}, {104, 8508},
      {112, 8686}, {113, 8708}, {128, 8997}, {129, 9015}, {147, 9292}, {148, 9306}, {164, 9495},
      {165, 9505},
  };
  lumetra::TutorState state;
  InitNormalTable(state);
  for (const auto& [i, entry] : entries) {
    EXPECT_EQ(HandEntry(i), entry) << i;
    EXPECT_EQ(state.NormalTable[i], entry) << i;
  }
}

// A careful student's work, value by value: the verdict on one entry, with the other entries
// written before it, and the hint the tutor gives for it. Every value is worked out here by hand
// from the givens and the table entries above; exact areas and z-scores from the curve.
TEST(EvaluateWorkspace, ACarefulStudentsWorkIsFollowedThrough) {
  const char* const belowNotAbove = "Hint: your percent-above is the area below, not above.";
  const char* const aboveNotBelow = "Hint: your percent-below is the area above, not below.";
  const char* const outside = "Hint: your percent-between is the area outside, not between.";
  const struct {
    int problem;
    unsigned seed;
    const char* drawn;  // the variant's givens
    std::vector<Box> before;
    const char* topic;
    const char* typed;
    bool right;
    const char* hint;
  } cases[] = {
      // Either neighbouring entry for an area. Top 7 %: .93 lies between 1.47 (.9292) and 1.48
      // (.9306, the nearer); 57 + 12 * 1.48 = 74.76, 57 + 12 * 1.47 = 74.64, exact z 1.47579
      // gives 74.71, and 74.77 is beyond them all.
      {25, 1, "mean 57 sd 12 percent-above .07", {{"percent-below", ".93"}, {"z-score", "1.48"}},
       "score", "74.76", true, ""},
      {25, 1, "mean 57 sd 12 percent-above .07", {}, "z-score", "1.48", true, ""},
      {25, 1, "mean 57 sd 12 percent-above .07", {}, "score", "74.64", true, ""},
      {25, 1, "mean 57 sd 12 percent-above .07", {}, "score", "74.7095", true, ""},
      {25, 1, "mean 57 sd 12 percent-above .07", {}, "score", "74.77", false, ""},
      // .87 between 1.12 (.8686) and 1.13 (.8708): the mean and sd of the drawn heights, 66.43
      // and 2.12, give 68.82 with 1.13.
      {28, 2, "number 8082 percent-above .13", {}, "score", "68.82", true, ""},
      // .85 between 1.03 (.8485) and 1.04 (.8508): 43 + 12 * 1.04 = 55.48.
      {29, 5, "mean 43 sd 12 percent-below .85", {}, "score", "55.48", true, ""},
      // .62 between .30 (.6179) and .31 (.6217): 57 + 9 * .31 = 59.79.
      {29, 6, "mean 57 sd 9 percent-below .62", {}, "score", "59.79", true, ""},
      // .95 half-way between 1.64 (.9495) and 1.65 (.9505): both, 66.40 and 66.50.
      {29, 0, "", {}, "score", "66.50", true, ""},
      {29, 0, "", {}, "score", "66.40", true, ""},
      {29, 0, "", {}, "score", "66.60", false, ""},
      // A half-way z rounded either way: (52 - 47) / 8 = .625, .62 reads .7324 and .63 .7357, so
      // above is .2676 or .2643 (exact .2660); (56 - 47) / 8 = 1.125 reads .8686 or .8708.
      {17, 16, "mean 47 sd 8 score 52", {{"z-score", ".625"}}, "percent-above", ".2643", true, ""},
      {17, 16, "mean 47 sd 8 score 52", {}, "percent-above", ".2676", true, ""},
      {17, 24, "mean 47 sd 8 score 56", {}, "percent-above", ".1292", true, ""},
      {17, 24, "mean 47 sd 8 score 56", {}, "percent-below", ".8708", true, ""},
      {17, 24, "mean 47 sd 8 score 56", {}, "percent-above", ".1280", false, ""},
      // Work followed through: the student's mean 66.42 and sd 2.41 (the tutor's 66.41907 and
      // 2.40523, both right to two decimals) give 66.42 + 1.28 * 2.41 = 69.5048; a wrong sd 2.50
      // gives 69.62, which stays wrong.
      {28, 0, "", {{"mean", "66.42"}, {"sd", "2.41"}}, "score", "69.5048", true, ""},
      {28, 0, "", {{"mean", "66.42"}}, "sd", "2.50", false, ""},
      {28, 0, "", {{"mean", "66.42"}, {"sd", "2.50"}}, "score", "69.6200", false, ""},
      {28, 0, "", {}, "score", "69.5048", false, ""},
      // The student's z 1.282 (exact 1.28155) gives 50 + 10 * 1.282 = 62.82 to any decimals; a
      // wrong z 1.30 gives nothing.
      {25, 0, "", {{"z-score", "1.282"}}, "score", "62.8200", true, ""},
      {25, 0, "", {{"z-score", "1.30"}}, "score", "63.00", false, ""},
      // Slips traced on every route. Problem 18: z = 3.6 / 7.11618 = .50589, below .6950 by the
      // table (.51) and .69353 exactly; the other tail and the whole percentage of either.
      {18, 0, "", {}, "percent-below", ".3050", false, aboveNotBelow},
      {18, 0, "", {}, "percent-below", ".3065", false, aboveNotBelow},
      {18, 0, "", {}, "percent-below", "69.50", false,
       "Hint: enter a percentage as a proportion: .695, not 69.5."},
      {18, 0, "", {}, "percent-below", "69.35", false,
       "Hint: enter a percentage as a proportion: .6935, not 69.35."},
      // Problem 21: below .33 (z -.44) or .33088 (z -.4375), below2 .758 or .75804 (z .7): between
      // .428 or .42716, outside .572 or .57284.
      {21, 0, "", {}, "percent-between", ".5720", false, outside},
      {21, 0, "", {}, "percent-between", ".5728", false, outside},
      // Problem 33: z = (66 - 66.41907) / 2.50 ... exact above .5692, so .4308 is the other tail.
      {33, 0, "", {}, "percent-above", ".4308", false, belowNotAbove},
      // The other tail of the student's own reading of a half-way z: below .7357 from z .63.
      {17, 16, "mean 47 sd 8 score 52", {{"z-score", ".625"}}, "percent-above", ".7357", false,
       belowNotAbove},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.problem) + " seed " + std::to_string(c.seed) + " " + c.topic +
                 " " + c.typed);
    Worked worked(c.problem, c.seed);
    if (c.seed != 0) {
      EXPECT_EQ(worked.Problem().Given.Trimmed(), c.drawn);
    }
    const WorkspaceBoxes boxes = worked.Boxes(c.before, c.topic, c.typed);
    worked.s.Evaluate(boxes);
    const bool goal = boxes.FQLbl == c.topic;
    const int state = worked.s.state.Workspace[goal ? 0 : 10 + static_cast<int>(c.before.size())].State;
    EXPECT_EQ(state, goal ? (c.right ? Goal_Value_Right : Goal_Value_Wrong)
                          : (c.right ? Subgoal_Value_Right : Subgoal_Value_Wrong));
    EXPECT_EQ(MisconceptionHint(worked.s.state, boxes, c.topic, c.typed), c.hint);
  }
}

// The values the mended problems were refusing or accepting wrongly, goal and subgoal alike; a
// right one never gets a slip's hint.
TEST(EvaluateWorkspace, RightAndWrongValuesOfTheMendedProblems) {
  // Several rows differ only in precision: in problem 25, 62.82 and 62.8 pass while 62.81 fails.
  // Others are typical slips: in problem 17, .8413 is the area on the wrong side of the score, and
  // 15.87 is the right area written as a percent.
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
    // The topic is typed where it belongs: in the goal box if it is the problem's goal, else in
    // the first subgoal box under a goal with a blank value. The state is then read from entry 0
    // or entry 10 to match.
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
  // Starts with empty boxes and fills in only what problem 2 should show. It has no givens, so
  // those boxes must stay empty, and comparing the whole arrays below also catches stray text in
  // unused boxes.
  WorkspaceBoxes expected;
  expected.SubgoalLbl[0] = "total-scores";
  // A number that is not negative carries a leading space where the minus sign would stand, as the
  // "-.015" further down shows; fractions have no zero before the point.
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
  // Only the first five characters are compared, which leaves the later digits of the value open.
  EXPECT_EQ(solution.AnswerText.substr(0, 5), "-.015");
  // Feeds the shown text back through reading and grading, so the leading spaces and the bare
  // point must be readable as input too.
  z.Evaluate(solution);
  EXPECT_EQ(z.state.Workspace[0].State, Goal_Value_Right);
  for (int c = 1; c <= z.state.SolutionCount; ++c) {
    const int state = z.state.Solution[c].State;
    // The accepted codes are the value-right states of a goal, a given and a subgoal, so the
    // solution must account for each of its own entries.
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
