/*
 * Checks how the tutor judges a student's boxes and what it shows in return. CheckWork compares
 * the boxes with the solution that SolveProblem left in the state: a fault in the givens or the
 * goal topic ends the check with one piece of feedback, otherwise a case is chosen from the answer
 * and the subgoals. That case decides the explanation, a possible hint, and either an illustration
 * or a remedial window; work that is entirely right leads to questions instead. Session prepares
 * the state and fake windows, which record what would have appeared. Tests that call the stages
 * themselves must read the workspace, then evaluate it, before checking or summarising.
 */
#include "tutor/diagnosis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/fake_ports.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/calculation.h"
#include "tutor/evaluation.h"
#include "tutor/guidance.h"

namespace lumetra {
namespace {

using Lines = std::vector<std::string>;

using Row = testing::Box;
using testing::Boxes;

// Problem 17 (P1): mean 50, sd 10, score 60; the tutor's subgoals are z-score 1 (formula 6) and
// percent-below .8413 (formula 9), the goal percent-above .1587 (formula 10).
const std::vector<Row> kGivens17 = {{"mean", "50"}, {"sd", "10"}, {"score", "60"}};
// Both follow from the givens: (60 - 50) / 10 = 1, and the table's area below 1 is .8413. The goal
// is the rest, 1 - .8413 = .1587, which is why .8413 serves further down as a typical wrong
// answer.
const std::vector<Row> kSubgoals17 = {{"z-score", "1"}, {"percent-below", ".8413"}};

// A new user working on one problem of the bank, with fake windows.
struct Session {
  // The bank and the normal table must be filled before Load, since solving reads the problem from
  // the one and looks up areas and z-scores in the other.
  explicit Session(int n) {
    InitProblemBank(state);
    InitNormalTable(state);
    state.UserRec.PercentSkill = Start;
    Load(n);
  }

  // The old solution is cleared before the new one is built, so no entries of an earlier problem
  // are left for the student's boxes to be compared with.
  void Load(int n) {
    state.CurProblem = n;
    ResetSolution(state);
    SolveProblem(state, n, fake.dialogs);
  }

  void Check(const WorkspaceBoxes& boxes) { CheckWork(state, boxes, fake.ports); }

  // The explanation buffer, lines 1 to FeedbackLineCount, without the padding.
  Lines StoredLines() const {
    Lines lines;
    // The buffer counts from 1 and its lines are padded with blanks to a fixed width. A line of
    // blanks alone comes out empty: find_last_not_of gives npos, and adding 1 wraps that to 0.
    for (int i = 1; i <= state.FeedbackLineCount; ++i) {
      const std::string line(state.FeedbackLines[i].Padded());
      lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
  }

  TutorState state;
  testing::FakePorts fake;
};


// Problem 1 gives number and then total-scores. Both are missing, but just the first in the order
// of the solution is asked for, so the student gets one thing to do at a time.
TEST(Diagnosis, AnEmptyWorkspaceAsksForTheFirstGivenOfTheProblem) {
  Session s(1);
  auto& fake = s.fake;
  s.Check(Boxes("", "", {}, {}));
  ASSERT_EQ(fake.response.shown.size(), 1u);
  EXPECT_EQ(fake.response.Last().Headline, "Given information is missing");
  EXPECT_EQ(fake.response.Last().ExplainList,
            (Lines{"You have to collect all the given information first.",
                   "The variable, number, is missing. Please add it on.", " "}));
  EXPECT_FALSE(fake.response.Last().MoreVisible);
}

TEST(Diagnosis, GivensAndGoalAreCheckedInTheOrderOfTheSolution) {
  // The solution of problem 17 lists mean, sd and score in that order, and the first of them with
  // a fault is reported, whether it is absent, without a value or wrong. The goal topic comes
  // next, and a given that does not belong to the problem comes last. So with sd typed as 11 and
  // score left out, sd is named. The order of the student's own boxes does not count.
  const struct {
    const char* name;
    WorkspaceBoxes boxes;
    const char* headline;
    Lines lines;
  } cases[] = {
      {"a named given without value comes before a missing one",
       Boxes("percent-above", "", {{"mean", ""}, {"score", "60"}}, {}),
       "The value for the given information is missing",
       {"You have selected a right given variable, mean",
        "But you must provide its value at the same time. Please try again."}},
      {"a wrong given value before a later missing given",
       Boxes("percent-above", "", {{"mean", "50"}, {"sd", "11"}}, {}),
       "Given information is Wrong",
       {"The variable of the given information, sd, is right.",
        "But its value is wrong. Please try again."}},
      {"a missing given before the goal",
       Boxes("", "", {{"score", "60"}, {"mean", "50"}}, {}),
       "Given information is missing",
       {"You have to collect all the given information first.",
        "The variable, sd, is missing. Please add it on."}},
      {"the goal is missing", Boxes("", ".1587", kGivens17, kSubgoals17), "The Goal is missing",
       {"You have to find the goal of the problem first.",
        "The goal, percent-above, should be added on."}},
      {"the goal is wrong", Boxes("percent-below", ".8413", kGivens17, {}),
       "Goal is wrongly selected",
       {"You have selected a wrong goal.", "The goal, percent-below, is wrong. Please try again."}},
      {"a wrong given topic after everything else",
       Boxes("percent-above", "", {{"mean", "50"}, {"number", "10"}, {"sd", "10"}, {"score", "60"}},
             {}),
       "Given information is Wrong",
       {"You have selected a wrong given information.",
        "The variable, number, is wrong. Please try again."}},
      {"a missing given outranks a wrong given topic",
       Boxes("percent-above", "", {{"number", "10"}, {"mean", "50"}, {"score", "60"}}, {}),
       "Given information is missing",
       {"You have to collect all the given information first.",
        "The variable, sd, is missing. Please add it on."}},
      {"a given put under the subgoals is told where it belongs",
       Boxes("percent-above", "", {{"mean", "50"}, {"score", "60"}}, {{"sd", "10"}}),
       "Given information is missing",
       {"You have to collect all the given information first.",
        "The variable, sd, is given in the problem: move it from Subgoals to Given."}},
      {"a given taken for the goal is told where it belongs",
       Boxes("sd", "10", {{"mean", "50"}, {"score", "60"}}, {}),
       "Given information is missing",
       {"You have to collect all the given information first.",
        "The variable, sd, is given in the problem: it belongs under Given, not as the Final Goal."}},
      {"a wrong goal outranks a wrong given topic",
       Boxes("mean", "50", {{"mean", "50"}, {"sd", "10"}, {"score", "60"}, {"mean2", "1"}}, {}),
       "Goal is wrongly selected",
       {"You have selected a wrong goal.", "The goal, mean, is wrong. Please try again."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each row, so that no evaluation or feedback carries over from the row
    // before.
    Session s(17);
    auto& fake = s.fake;
    // The evaluation works on what was read from the boxes, and the check works on the evaluation,
    // so the three calls must keep this order. The false result tells the caller that feedback has
    // been given and the diagnosis must stop.
    ReadWorkspace(s.state, c.boxes);
    EvaluateWorkspace(s.state, c.boxes);
    EXPECT_FALSE(CheckGivensAndGoal(s.state, fake.ports));
    ASSERT_EQ(fake.response.shown.size(), 1u);
    const Feedback& shown = fake.response.Last();
    EXPECT_EQ(shown.Headline, c.headline);
    // The list shown to the student ends with one blank line that the stored explanation does not
    // have, so the two are compared separately.
    Lines items = c.lines;
    items.push_back(" ");
    EXPECT_EQ(shown.ExplainList, items);
    EXPECT_FALSE(shown.MoreVisible);
    EXPECT_EQ(s.StoredLines(), c.lines);

    // The whole check stops there: one piece of feedback, no remedy.
    fake.response.shown.clear();
    // Runs the same boxes through the full check, which must stop at the same place and not go on
    // to the subgoals, even in the row where these are right.
    s.Check(c.boxes);
    EXPECT_EQ(fake.response.shown.size(), 1u);
    EXPECT_TRUE(fake.windows.opened.empty());
    EXPECT_TRUE(fake.dialogs.shown.empty());
  }
}

// The answer and the subgoals are left empty here: this stage asks for the givens with their
// values and for the topic of the goal, but not yet for the goal's value.
TEST(Diagnosis, RightGivensAndGoalPassTheCheck) {
  Session s(17);
  const WorkspaceBoxes boxes = Boxes("percent-above", "", kGivens17, {});
  ReadWorkspace(s.state, boxes);
  EvaluateWorkspace(s.state, boxes);
  EXPECT_TRUE(CheckGivensAndGoal(s.state, s.fake.ports));
  EXPECT_TRUE(s.fake.response.shown.empty());
}

// The first half of a code follows the answer box: empty is G_V_M, .5 is G_V_W and .1587 is G_V_R.
// The second half follows the subgoals, where a wrong topic comes before a wrong value, and both
// come before anything missing. The pair G_V_R, S_V_R is left out, because it brings up questions
// instead of an explanation and has its own test.
TEST(Diagnosis, EveryCaseOfTheGoalValueAndTheSubgoals) {
  const std::string solved = "Congratulation, your final solution is right.";
  // In these rows a remedial window and an illustration exclude each other. A wrong subgoal opens
  // the window for its topic, such as 4 for z-score or 6 for percent-below. Otherwise the
  // illustration shows the formula of the first thing still to be found: 6 for z-score, 9 for
  // percent-below, and 10 for the goal once both subgoals are right.
  const struct {
    const char* answer;
    std::vector<Row> subgoals;
    const char* code;
    std::string headline;
    Lines lines;
    std::optional<int> formula;  // the illustration behind "More", if any
    std::vector<int> opened;     // the remedial window
  } cases[] = {
      {"", {{"mean2", "3"}}, "G_V_M, S_T_W", "The subgoal topic is wrong.",
       {"You have selected mean2 as a subgoal.", "This subgoal topic is not right.",
        "Try to figure out the correct one."},
       std::nullopt, {1}},
      {".5", {{"z-score", "1"}, {"variance", "3"}}, "G_V_W, S_T_W", "The subgoal topic is wrong.",
       {"You have selected variance as a subgoal.", "This subgoal topic is not right.",
        "Try to figure out the correct one."},
       std::nullopt, {2}},
      {"", {{"z-score", "2"}, {"percent-below", ".8413"}}, "G_V_M, S_V_W",
       "The subgoal value is wrong.",
       {"All your subgoals' topics are right.", "But the value for the topic, z-score, is wrong.",
        "Try to correct the value of the subgoal now."},
       std::nullopt, {4}},
      {".5", {{"z-score", "1"}, {"percent-below", ".5"}}, "G_V_W, S_V_W",
       "The subgoal value is wrong.",
       {"All your subgoals' topics are right.",
        "But the value for the topic, percent-below, is wrong.",
        "Try to correct the value of the subgoal now."},
       std::nullopt, {6}},
      {"", {}, "G_V_M, S_T_M", "One of the subgoal topics is missing.",
       {"You have found all the given information.", "The final goal is percent-above",
        "Try to figure out a subgoal on the basis of the given information",
        "  to reach the final goal."},
       6, {}},
      {".5", {{"percent-below", ".8413"}}, "G_V_W, S_T_M", "One of the subgoal topics is missing.",
       {"You have found all the given information.", "The final goal is percent-above",
        "Try to figure out a subgoal on the basis of the given information",
        "  to reach the final goal."},
       6, {}},
      {"", {{"percent-below", ".8413"}, {"z-score", ""}}, "G_V_M, S_V_M",
       "The subgoal value is missing.",
       {"The subgoal topic, z-score, is right.",
        "But you didn't write down the value for the topic.",
        "Try to figure out the value to the subgoal."},
       6, {}},
      {".5", {{"z-score", "1"}, {"percent-below", " "}}, "G_V_W, S_V_M",
       "The subgoal value is missing.",
       {"The subgoal topic, percent-below, is right.",
        "But you didn't write down the value for the topic.",
        "Try to figure out the value to the subgoal."},
       9, {}},
      {"", kSubgoals17, "G_V_M, S_V_R", "Find out the final solution now.",
       {"All your subgoals are right.", "The topic of the final goal is right, too.",
        "But you didn't write down the value for percent-above.",
        "Try to figure out the value now."},
       10, {}},
      {".17", kSubgoals17, "G_V_W, S_V_R", "The final solution is wrong.",
       {"All your subgoals are right.", "The topic of the final goal is right, too.",
        "But the value for percent-above is wrong.", "Try to figure out the value again."},
       10, {}},
      {".1587", {{"z-score", "1"}, {"percent-below", ".8413"}, {"sd2", "1"}}, "G_V_R, S_T_W",
       solved,
       {"Your final solution is right.", "But the subgoal topic, sd2, is wrong.",
        "You may remove this subgoal and use Guide again."},
       std::nullopt, {2}},
      {".1587", {{"z-score", "1.5"}, {"percent-below", ".8413"}}, "G_V_R, S_V_W", solved,
       {"Your final solution is right.", "And all your subgoals' topics are right.",
        "But the value for the topic, z-score, is wrong.",
        "You may Change the value of this subgoal."},
       std::nullopt, {4}},
      {".1587", {}, "G_V_R, S_T_M", solved,
       {"You have done a good job.", "Your final solution is right.",
        "But you didn't write down some intermediate steps.",
        "Would you like to add these steps as subgoals?"},
       6, {}},
      {".1587", {{"z-score", ""}, {"percent-below", ".8413"}}, "G_V_R, S_V_M", solved,
       {"Your final solution is right..", "And all your subgoals' topics are right.",
        "But you didn't write down the value for a topic.",
        "You may add the value to the subgoal."},
       6, {}},
      // A wrong subgoal of the student outranks a missing one of the tutor.
      {"", {{"z-score", ""}, {"percent-below", ".5"}}, "G_V_M, S_V_W",
       "The subgoal value is wrong.",
       {"All your subgoals' topics are right.",
        "But the value for the topic, percent-below, is wrong.",
        "Try to correct the value of the subgoal now."},
       std::nullopt, {6}},
      {".1587", {{"percent-below", ".8413"}, {"t-score", "5"}}, "G_V_R, S_T_W", solved,
       {"Your final solution is right.", "But the subgoal topic, t-score, is wrong.",
        "You may remove this subgoal and use Guide again."},
       std::nullopt, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Session s(17);
    auto& fake = s.fake;
    s.Check(Boxes("percent-above", c.answer, kGivens17, c.subgoals));
    // The evaluation made by the full check is still in the state, so the case can be asked for
    // again and compared by its code.
    EXPECT_EQ(ChooseCase(s.state).Code, c.code);
    ASSERT_EQ(fake.response.shown.size(), 1u);
    const Feedback& shown = fake.response.Last();
    EXPECT_EQ(shown.Headline, c.headline);
    // Makes room for the case's lines and the blank line on either side of them. With three lines,
    // the blanks stand at 0 and 4 and the lines at 1 to 3; the summary of the workspace follows.
    ASSERT_GE(shown.ExplainList.size(), c.lines.size() + 2);
    EXPECT_EQ(shown.ExplainList.front(), " ");
    EXPECT_EQ(Lines(shown.ExplainList.begin() + 1, shown.ExplainList.begin() + 1 + c.lines.size()),
              c.lines);
    EXPECT_EQ(shown.ExplainList[c.lines.size() + 1], " ");
    // The buffer holds the case's lines alone, without the blank lines and without the summary
    // that the shown list also carries.
    EXPECT_EQ(s.StoredLines(), c.lines);
    EXPECT_EQ(shown.MoreVisible, c.formula.has_value());
    if (c.formula) {
      // Formulas count from 1 and pictures from 0, so formula 6 is picture 5.
      EXPECT_EQ(shown.Picture.Picture, *c.formula - 1);
    }
    EXPECT_EQ(fake.windows.opened, c.opened);
    EXPECT_TRUE(fake.dialogs.shown.empty());
  }
}

// A wrong value that a known slip gives adds one hint line after the case's own lines, in the
// list and in the explanation buffer; the hint is about the value the case names.
TEST(Diagnosis, AWrongValueCaseEndsItsLinesWithTheLikelySlip) {
  const std::string below = "Hint: your percent-above is the area below, not above.";
  // The wrong numbers are chosen to match one slip each. A z-score of 10 is 60 - 50 not divided by
  // the sd, -1 is the right z-score with its sign turned, and .8413 is the area on the wrong side.
  // A z-score of 1.5 or an answer of .5 fits no slip, so no hint is added. The text 1,00 reads as
  // 1, which is right, so its comma is not mentioned either.
  const struct {
    const char* name;
    const char* answer;
    std::vector<Row> subgoals;
    const char* code;
    std::size_t caseLines;
    std::string hint;  // empty: none
  } cases[] = {
      {"the answer .8413 is the area below", ".8413", kSubgoals17, "G_V_W, S_V_R", 4, below},
      {"the answer .8413 alone", ".8413", {}, "G_V_W, S_T_M", 4, below},
      {"the answer .8413 beside a wrong subgoal topic", ".8413", {{"mean2", "3"}}, "G_V_W, S_T_W",
       3, below},
      {"a subgoal with the sign flipped", "", {{"z-score", "-1"}, {"percent-below", ".8413"}},
       "G_V_M, S_V_W", 3,
       "Hint: your z-score has the wrong sign."},
      {"solved, with an undivided deviation", ".1587", {{"z-score", "10"}}, "G_V_R, S_V_W", 4,
       "Hint: your z-score leaves the deviation undivided by the sd."},
      {"the wrong subgoal is the case, not the answer", ".8413", {{"z-score", "2"}},
       "G_V_W, S_V_W", 3, ""},
      {"a wrong answer no slip gives", ".5", kSubgoals17, "G_V_W, S_V_R", 4, ""},
      {"a wrong subgoal no slip gives", ".1587", {{"z-score", "1.5"}}, "G_V_R, S_V_W", 4, ""},
      // A decimal comma reads as the digits before it: named, and still wrong.
      {"the answer with a decimal comma", "0,1587", kSubgoals17, "G_V_W, S_V_R", 4,
       "Hint: write decimals with a point: 0.1587, not 0,1587."},
      {"a subgoal with a decimal comma", ".1587", {{"z-score", "1"}, {"percent-below", " 0,8413"}},
       "G_V_R, S_V_W", 4, "Hint: write decimals with a point: 0.8413, not 0,8413."},
      {"a comma that reads as the right value", ".1587", {{"z-score", "1,00"}},
       "G_V_R, S_T_M", 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s(17);
    s.Check(Boxes("percent-above", c.answer, kGivens17, c.subgoals));
    EXPECT_EQ(ChooseCase(s.state).Code, c.code);
    ASSERT_EQ(s.fake.response.shown.size(), 1u);
    const Lines& items = s.fake.response.Last().ExplainList;
    // The position of everything after the explanation depends on this count: a hint adds one line
    // and pushes the summary down by one.
    const std::size_t lines = c.caseLines + (c.hint.empty() ? 0 : 1);
    ASSERT_GT(items.size(), lines + 2);
    EXPECT_EQ(items[0], " ");
    // The place right after the case's lines holds either the hint or the closing blank line, so
    // this one check also proves that no unexpected hint was added.
    EXPECT_EQ(items[c.caseLines + 1], c.hint.empty() ? " " : c.hint);
    EXPECT_EQ(items[lines + 1], " ");
    // The summary opens with an empty line of its own after the closing blank, so its first
    // sentence stands three places after the last line of the explanation. With three case lines
    // and a hint that is item 7.
    EXPECT_EQ(items[lines + 3], "You think the goal of this problem is percent-above");
    const Lines stored = s.StoredLines();
    ASSERT_EQ(stored.size(), lines);
    // The hint must reach the stored explanation as well, in the same place, and not just the list
    // on the screen.
    EXPECT_EQ(Lines(items.begin() + 1, items.begin() + 1 + lines), stored);
  }
}

// The whole list is compared, so spacing counts too: a single blank closes the explanation, while
// the summary separates its parts with empty strings. Each value is followed by the verdict on it,
// and so the right percent-below is marked right even though the case is about the z-score.
TEST(Diagnosis, TheExplanationEndsWithTheSummaryOfTheWorkspace) {
  Session s(17);
  s.Check(Boxes("percent-above", "", kGivens17, {{"z-score", "2"}, {"percent-below", ".8413"}}));
  EXPECT_EQ(s.fake.response.Last().ExplainList,
            (Lines{" ",
                   "All your subgoals' topics are right.",
                   "But the value for the topic, z-score, is wrong.",
                   "Try to correct the value of the subgoal now.",
                   " ",
                   "",
                   "You think the goal of this problem is percent-above",
                   "The final solution is still unknown.",
                   "Comment: Goal_Value_Missing",
                   "",
                   "The given information you extracted from the problem includes: ",
                   "  mean is  50  (Given_Value_Right)",
                   "  sd is  10  (Given_Value_Right)",
                   "  score is  60  (Given_Value_Right)",
                   "",
                   "The subgoals you calculated as intermediate steps include: ",
                   "  z-score is  2  (Subgoal_Value_Wrong)",
                   "  percent-below is  .8413  (Subgoal_Value_Right)"}));
}

TEST(Diagnosis, TheSummaryStopsAtTheFirstEmptyBox) {
  Session s(17);
  // The second box is empty, so sd in the third must not be listed although its value is right.
  // These boxes would fail the check of the givens, which shows no summary, and so WriteSummary is
  // called directly.
  const WorkspaceBoxes boxes =
      Boxes("percent-above", "-.5", {{"mean", "50"}, {"", ""}, {"sd", "10"}}, {});
  ReadWorkspace(s.state, boxes);
  EvaluateWorkspace(s.state, boxes);
  EXPECT_EQ(WriteSummary(s.state, boxes),
            (Lines{"", "You think the goal of this problem is percent-above",
                   "The final solution you find is -.5", "Comment: Goal_Value_Wrong", "",
                   "The given information you extracted from the problem includes: ",
                   "  mean is  50  (Given_Value_Right)"}));

  // A box counts as empty by its topic: the first subgoal has the value 3 but no name, so neither
  // it nor the sd after it appears, and the heading of that part is left out as well.
  const WorkspaceBoxes empty = Boxes("", "", {}, {{"", "3"}, {"sd", "1"}});
  // Reading and evaluating again in the same session must replace the earlier verdicts: the goal
  // was Goal_Value_Wrong before and must now be Goal_Topic_Missing.
  ReadWorkspace(s.state, empty);
  EvaluateWorkspace(s.state, empty);
  EXPECT_EQ(WriteSummary(s.state, empty),
            (Lines{"", "You think the goal of this problem is ",
                   "The final solution is still unknown.", "Comment: Goal_Topic_Missing"}));
}

TEST(Diagnosis, TheIllustrationShowsTheFormulaOfTheCaseAndThePlan) {
  Session s(17);
  // The student wrote the subgoals in the opposite order to the solution and left the z-score
  // without a value. The z-score therefore becomes the thing to find, with formula 6.
  s.Check(Boxes("percent-above", "", kGivens17, {{"percent-below", ".8413"}, {"z-score", ""}}));
  const Feedback& shown = s.fake.response.Last();
  ASSERT_TRUE(shown.MoreVisible);
  EXPECT_EQ(shown.Picture.Picture, 5);
  EXPECT_EQ(shown.Picture.QueryLbl, "z-score.");
  // What is known is the givens followed by the subgoal already right. The z-score is named in a
  // box but has no value, so it is not listed. The comma and blank at the end belong to the
  // expected text.
  EXPECT_EQ(shown.Picture.KnownLbl, "mean, sd, score, percent-below, ");
  EXPECT_EQ(shown.Picture.GoalLbl, "percent-above");
  // The plan lists the subgoals in the order of the solution, not in the student's order, and
  // includes those already found.
  EXPECT_EQ(shown.Picture.SubgoalLbl, "z-score, percent-below,");
}

// Problem 7 (D3, frequencies, number given): with total-scores, mean and sum-squares as subgoals
// and the sd right, the first subgoal left out is total-squares, which is read off the data and
// has no formula picture: the illustration names it and says in words how it is found, and the
// question whether to add the steps offers the subgoals left out.
TEST(Diagnosis, ASubgoalReadOffTheDataIsIllustratedInWords) {
  Session s(7);
  // The words expected below depend on how the problem states its data, so a change in the bank
  // should fail here rather than in a puzzling text comparison.
  ASSERT_EQ(s.state.ProblemBank[7].ProbType.Trimmed(), "D3");
  // The boxes hold rounded values that must pass as right: 11.15 for 11.15029, 77.07 for 77.06667
  // and 9324.67 for 9324.667. Were one refused, a different case would be chosen.
  s.Check(Boxes("sd", "11.15", {{"number", "75"}},
                {{"total-scores", "5780"}, {"mean", "77.07"}, {"sum-squares", "9324.67"}}));
  EXPECT_EQ(ChooseCase(s.state).Code, "G_V_R, S_T_M");
  const Feedback& shown = s.fake.response.Last();
  ASSERT_TRUE(shown.MoreVisible);
  // A total read off the data carries formula 0, which has no picture, so the optional stays empty
  // and the words take its place.
  EXPECT_FALSE(shown.Picture.Picture.has_value());
  EXPECT_EQ(shown.Picture.QueryLbl, "total-squares");
  EXPECT_EQ(shown.Picture.FormulaWords, "total-squares = the sum of each score squared, times its frequency.");
  // The solution's subgoals are total-scores, total-squares, mean, sum-squares and variance.
  // Taking away the three the student wrote leaves these two, still in the solution's order.
  EXPECT_EQ(shown.OfferedSubgoals, (Lines{"total-squares", "variance"}));

  // Other totals and data forms: the goal's value not yet written, no subgoals, so the first of the
  // solution's subgoals, total-scores, is the one to find.
  const struct {
    int problem;
    std::vector<Row> givens;
    const char* words;
  } forms[] = {
      {6, {}, "total-scores = the sum of the scores: add them all up."},            // D2, raw scores
      {8, {{"number", "28"}}, "total-scores = the sum of each range's midpoint times its frequency."},  // D4
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.problem);
    Session other(form.problem);
    // The goal's value is left empty and no subgoal is written, so the case is a missing step in
    // unsolved work, and total-scores is the first step of the solution.
    other.Check(Boxes("sd", "", form.givens, {}));
    EXPECT_EQ(ChooseCase(other.state).Code, "G_V_M, S_T_M");
    const Feedback& asked = other.fake.response.Last();
    EXPECT_EQ(asked.Picture.QueryLbl, "total-scores");
    EXPECT_EQ(asked.Picture.FormulaWords, form.words);
    EXPECT_TRUE(asked.OfferedSubgoals.empty()) << "only the solved case asks its question";
  }
}

// Several formulas can lead to the same topic, so labels repeat. Formula 5 finds a z-score from an
// area and 6 from a score, its mean and sd; formula 8 finds percent-below from percent-above and 9
// from a z-score. The full stops in some labels are part of the text compared.
TEST(Diagnosis, PrepareIllustrationNamesTheQueryOfEachFormula) {
  Session s(1);
  const char* queries[] = {"mean",     "sd",           "variance",      "squares",
                           "z-score.", "z-score.",     "s-score.",      "percent-below",
                           "percent-below", "percent-above", "score", "percent-between"};
  for (int formula = 1; formula <= 12; ++formula) {
    const Illustration picture = PrepareIllustration(s.state, formula);
    EXPECT_EQ(picture.Picture, formula - 1);
    EXPECT_EQ(picture.QueryLbl, queries[formula - 1]);
    EXPECT_EQ(picture.GoalLbl, "mean");
    EXPECT_EQ(picture.SubgoalLbl, "");  // problem 1 has no subgoals
  }
  // Numbers just outside 1 to 12 must give neither a picture nor a query. Zero does occur in
  // practice: it is the formula number of an entry that no formula produced.
  for (int formula : {0, 13, -1}) {
    const Illustration picture = PrepareIllustration(s.state, formula);
    EXPECT_FALSE(picture.Picture.has_value()) << formula;
    EXPECT_FALSE(picture.QueryLbl.has_value()) << formula;
  }
}

TEST(Diagnosis, AnyTextInTheBoxesGivesOnePieceOfFeedback) {
  // Text that is no number, numbers beyond the double range, an unknown topic, blanks around the
  // goal, trailing letters and a subgoal entered twice. The point is not which verdict each gets
  // but that the check ends in one visible reaction and prints no infinite or undefined value.
  const WorkspaceBoxes cases[] = {
      Boxes("percent-above", "abc", kGivens17, {{"z-score", "1e999"}, {"??", "-"}}),
      Boxes("percent-above", "1e400", kGivens17, {{"percent-below", "nan"}}),
      Boxes("percent-above", "inf", kGivens17, kSubgoals17),
      Boxes("  percent-above  ", " .1587 x", kGivens17,
            {{"z-score", "1"}, {"z-score", "7"}, {"percent-below", ".8413"}}),
  };
  for (const WorkspaceBoxes& boxes : cases) {
    Session s(17);
    s.Check(boxes);
    // Feedback and message boxes are added together because the reaction may be either an
    // explanation or the question that follows solved work.
    const std::size_t shown = s.fake.response.shown.size() + s.fake.dialogs.shown.size();
    EXPECT_EQ(shown, 1u) << boxes.AnswerText;
    for (const Feedback& feedback : s.fake.response.shown) {
      for (const std::string& item : feedback.ExplainList) {
        // The patterns for infinity include the text around the value, because a plain search for
        // inf would also match the word information in the summary.
        for (const char* bad : {"nan", "inf  (", "is inf", "is  inf"}) {
          EXPECT_EQ(item.find(bad), std::string::npos) << item;
        }
      }
    }
  }
}

// No problem has been loaded, so the solution is empty. That must not count as work entirely
// right: a congratulation would show up as a dialog. At most one piece of feedback is allowed, and
// no lesson may open.
TEST(Diagnosis, NothingToDiagnoseBeforeAProblemIsSolved) {
  TutorState state;
  testing::FakePorts fake;
  CheckWork(state, Boxes("mean", "3", {{"number", "2"}}, {{"sd", "1"}}), fake.ports);
  EXPECT_LE(fake.response.shown.size(), 1u);
  EXPECT_TRUE(fake.windows.opened.empty());
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

// Problem 17 entirely right.
WorkspaceBoxes Solved17() { return Boxes("percent-above", ".1587", kGivens17, kSubgoals17); }

// The success is recorded and saved whatever the answers; they only decide what comes next.
TEST(Diagnosis, EverythingRightAsksForAnotherProblemOrTheEnd) {
  using enum DialogAnswer;
  // The answers are given in the order of the questions. Yes to the first moves on from problem 17
  // to 2. No leads to the second question, where Yes closes the frame once. Cancel at the first
  // question skips the second and leaves everything open.
  const struct {
    const char* name;
    std::vector<DialogAnswer> answers;
    std::vector<std::string> titles;  // the question boxes shown
    int problemAfter;
    int frameClosed;
  } cases[] = {
      {"Yes", {Yes}, {"More"}, 2, 0},
      {"No then Yes", {No, Yes}, {"More", "Exit"}, 17, 1},
      {"No then No", {No, No}, {"More", "Exit"}, 17, 0},
      {"No then Cancel", {No, Cancel}, {"More", "Exit"}, 17, 0},
      {"Cancel", {Cancel}, {"More"}, 17, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Solving a problem saves the user's record to a file, so each row works in a folder of its
    // own. Otherwise Ann would already be in the file when the next row begins, and she would not
    // be a new user.
    testing::InTemporaryFolder folder;
    Session s(17);
    s.state.UserName = "Ann";
    InitUserRecord(s.state);  // a new user, not in the file yet
    s.fake.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    s.Check(Solved17());

    EXPECT_TRUE(s.fake.response.shown.empty());  // no explanation at all
    // Collected before the problem is checked a second time below, so the titles belong to the
    // first round alone.
    std::vector<std::string> titles;
    for (const auto& box : s.fake.dialogs.shown) {
      titles.push_back(box.Title);
      EXPECT_TRUE(box.Question);
      EXPECT_EQ(box.Icon, DialogIcon::Question);
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(s.fake.dialogs.shown[0].Text, "Congratulation! Do you want to try another problem?");
    if (titles.size() > 1) {
      EXPECT_EQ(s.fake.dialogs.shown[1].Text, "Do you want to exit now?");
    }
    // Two parts of the record move to Applied, and they do so in all the rows, which shows that
    // the student's answers have no influence on what is recorded.
    EXPECT_EQ(s.state.UserRec.PercentSkill, Applied);
    EXPECT_EQ(s.state.UserRec.ValueForm, Applied);
    // Solved is solved, whatever the student answers; solving it again lists it once.
    if (c.problemAfter == 17 && c.frameClosed == 0) s.Check(Solved17());
    // In the rows that stay on problem 17 with the frame open, the check has just been run twice,
    // so a single entry here shows that a repeated success is not added again.
    ASSERT_EQ(s.state.SolvedProblems.size(), 1u);
    EXPECT_EQ(s.state.SolvedProblems[0].Number, 17);
    EXPECT_FALSE(s.state.SolvedProblems[0].Variant);
    EXPECT_EQ(s.state.CurProblem, c.problemAfter);
    EXPECT_EQ(s.fake.windows.frameClosed, c.frameClosed);
    EXPECT_TRUE(s.fake.windows.opened.empty());

    // A second state that knows nothing but the user's name reads the record back, which proves
    // that it reached the file and was not merely changed in memory.
    TutorState later;
    later.UserName = "Ann";
    ASSERT_TRUE(LoadUserRecord(later, s.fake.dialogs));
    EXPECT_EQ(later.UserRec.PercentSkill, Applied);
    EXPECT_EQ(later.UserRec.ValueForm, Applied);
  }
}

// The whole round of one problem, as a student plays it through the windows.
TEST(Diagnosis, AStudentPlaysAProblemThroughToTheNextOne) {
  TutorState state;
  testing::FakePorts fake;
  InitProblemBank(state);
  InitNormalTable(state);
  state.UserRec.PercentSkill = Start;  // a new user

  // The navigation picks the problem itself from the user's record; with PercentSkill at Start it
  // must arrive at problem 17. The rest of the test uses the givens of that problem.
  SmartNext(state, fake.ports);
  ASSERT_EQ(fake.situation.ItemNoLbl, " 17");
  ASSERT_EQ(fake.situation.ProbTypeLbl, "P1");

  // Givens and goal right, the z-score worked out wrongly; the student reads the headline and
  // asks Why; the remedial lesson opens once the response window is closed.
  std::vector<std::string> read;
  // Called while the response window is up, so it sees what the student sees at that moment. Items
  // 1 to 3 are the three lines of this case, after the leading blank. The check inside holds the
  // order of events: no lesson may be open yet.
  fake.response.onShow = [&](const Feedback& f) {
    read.push_back(f.Headline);
    read.insert(read.end(), f.ExplainList.begin() + 1, f.ExplainList.begin() + 4);
    EXPECT_TRUE(fake.windows.opened.empty());
  };
  int lessonShown = 0;
  // Takes the topic at the moment the window opens. It must be set before that, or the lesson
  // would come up on the wrong subject.
  fake.windows.onOpen = [&](int) { lessonShown = state.LessonTopic; };
  // percent-below is missing as well, but the wrong z-score is the case chosen, and so it is the
  // z-score lesson that opens.
  CheckWork(state, Boxes("percent-above", "", kGivens17, {{"z-score", "2"}}), fake.ports);
  EXPECT_EQ(read, (Lines{"The subgoal value is wrong.", "All your subgoals' topics are right.",
                         "But the value for the topic, z-score, is wrong.",
                         "Try to correct the value of the subgoal now."}));
  EXPECT_EQ(fake.windows.opened, std::vector<int>{4});
  EXPECT_EQ(lessonShown, 4);  // the z-score lesson

  // Having studied, the student solves the problem and takes another one.
  fake.dialogs.answers = {DialogAnswer::Yes};
  CheckWork(state, Solved17(), fake.ports);
  // Still the one explanation from the first attempt: solved work brings up a question, not
  // another explanation.
  EXPECT_EQ(fake.response.shown.size(), 1u);
  EXPECT_EQ(state.UserRec.PercentSkill, Applied);
  EXPECT_EQ(state.CurProblem, 2);
  EXPECT_EQ(fake.situation.ItemNoLbl, " 2");
  EXPECT_EQ(fake.situation.ProbTypeLbl, "M2");
  EXPECT_TRUE(fake.situation.DataFrmVisible);
  EXPECT_EQ(fake.windows.applied.back().FQLbl, "");

  // The activity log holds the two problems and the lesson in between.
  std::vector<std::string> log;
  // The log counts from 1 and its texts are trimmed before being joined. The lesson has no detail,
  // which is why its expected line ends with a blank.
  for (int i = 1; i <= state.ActivityCount; ++i) {
    log.push_back(state.ActivityLog[i].Category.Trimmed() + " " +
                  state.ActivityLog[i].Lesson.Trimmed() + " " +
                  state.ActivityLog[i].Detail.Trimmed());
  }
  EXPECT_EQ(log, (Lines{"Problem P1 17", "Explain Z-score ", "Problem M2 2"}));

  // The next problem is solved by the tutor and diagnosed from scratch.
  CheckWork(state, Boxes("mean", "224", {}, {{"total-scores", "2240"}, {"number", "10"}}),
            fake.ports);
  EXPECT_EQ(fake.response.shown.size(), 1u);
  // One question for each of the two solved problems, counted over the whole test, since the
  // recorded boxes were not cleared in between.
  EXPECT_EQ(fake.dialogs.shown.size(), 2u);
  EXPECT_EQ(fake.dialogs.shown.back().Title, "More");
}

}  // namespace
}  // namespace lumetra
