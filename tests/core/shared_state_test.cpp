/*
 * Checks the tutor's shared state: the code-to-name lookups, the table of solution topics and the
 * log of student activity. The lookups are pure functions that answer unknown input with an empty
 * name or index 0. The table and the log live in a TutorState that each test builds for itself,
 * and the table tests call ResetSolution before they add or query anything. Both lists count from
 * 1.
 */
#include "core/shared_state.h"

#include <gtest/gtest.h>

#include "core/tutor_state.h"

namespace lumetra {
namespace {

TEST(StateName, NamesEveryCodeAndNothingElse) {
  EXPECT_EQ(StateName(1), "Goal_Topic_Missing");
  EXPECT_EQ(StateName(6), "Goal_Value_Right");
  EXPECT_EQ(StateName(12), "Given_Topic_Wrong");
  EXPECT_EQ(StateName(26), "Subgoal_Value_Right");
  // The gaps matter as much as the names: 7, 10, 17, 20, 27 and 31 lie just outside the runs 1 to
  // 6, 11 to 16 and 21 to 26 that hold the samples above.
  for (int code : {0, 7, 10, 17, 20, 27, 31, -1, -11, 100}) EXPECT_EQ(StateName(code), "") << code;
}

TEST(StatusName, NamesTheFiveStatuses) {
  EXPECT_EQ(StatusName(0), "Nil");
  EXPECT_EQ(StatusName(2), "Applied");
  EXPECT_EQ(StatusName(4), "Start");
  EXPECT_EQ(StatusName(5), "");
  EXPECT_EQ(StatusName(-1), "");
}

TEST(TopicIndex, NumbersTheEighteenTopics) {
  // Index 0 means "not numbered". Blanks around a topic are ignored but case counts, so " sd2"
  // gives 4 while "Mean" gives 0; sum-squares gives 0 although the solution table holds it.
  const struct {
    const char* topic;
    int index;
  } cases[] = {{"mean", 1},           {" mean2 ", 2},    {"sd", 3},           {" sd2", 4},
               {"z-score2", 8},       {"t-score", 9},    {"total-squares", 11}, {"number", 12},
               {"percent-between", 15}, {"variance", 16}, {"percent-above2", 18},
               {"sum-squares", 0},    {"which-larger", 0}, {"Mean", 0},        {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(TopicIndex(c.topic), c.index) << c.topic;
}

TEST(SolutionTable, ResetGivesTheStandardOrderWithNoGivens) {
  TutorState state;
  ResetSolution(state);
  ASSERT_EQ(state.SolutionCount, 19);
  EXPECT_EQ(state.Solution[1].Topic.Trimmed(), "mean");
  EXPECT_EQ(state.Solution[4].Topic.Trimmed(), "sum-squares");
  EXPECT_EQ(state.Solution[19].Topic.Trimmed(), "percent-between");
  EXPECT_EQ(state.Solution[19].Role.Trimmed(), "nil");
  EXPECT_EQ(IsGiven(state, "mean"), 0);
  EXPECT_EQ(IsGiven(state, "which-larger"), 0);
}

TEST(SolutionTable, AddCalcNeverTouchesAnExistingTopic) {
  TutorState state;
  ResetSolution(state);
  state.Solution[1].Role = "goal";
  // A topic already in the table blocks the add whatever its role, and " sd " matches sd because
  // blanks are trimmed.
  AddCalc(state, "mean", 5);   // role goal
  AddCalc(state, " sd ", 7);   // role nil
  EXPECT_EQ(state.SolutionCount, 19);
  EXPECT_EQ(state.Solution[1].Value, 0);
  EXPECT_EQ(state.Solution[1].Role.Trimmed(), "goal");
  EXPECT_EQ(state.Solution[2].Value, 0);

  // With the count cut to 2 only mean and sd remain, so variance is appended as entry 3.
  state.SolutionCount = 2;
  AddCalc(state, "variance", 100);
  ASSERT_EQ(state.SolutionCount, 3);
  EXPECT_EQ(state.Solution[3].Role.Trimmed(), "calc");
  EXPECT_EQ(state.Solution[3].Value, 100);
  state.Solution[2].Role = "given";
  EXPECT_EQ(IsGiven(state, "sd"), 1);
  SetFormula(state, "variance", 3);
  // An unknown topic is ignored; variance must keep the formula 3 set just before.
  SetFormula(state, "nothing", 9);
  EXPECT_EQ(state.Solution[3].Formula, 3);
}

TEST(SolutionTable, AppendsBeyondTwentyEntriesAreIgnored) {
  TutorState state;
  ResetSolution(state);
  // The reset table fills 19 entries, so extra1 takes the twentieth and extra2 is dropped.
  AddCalc(state, "extra1", 1);
  AddCalc(state, "extra2", 2);
  EXPECT_EQ(state.SolutionCount, 20);
  EXPECT_EQ(state.Solution[20].Topic.Trimmed(), "extra1");
}

TEST(ActivityLog, GrowsWithoutLimitAndCutsLongTexts) {
  TutorState state;
  for (int i = 0; i < 60; ++i) LogActivity(state, "Explain", "Percent-Between", "Between-and-more");
  EXPECT_EQ(state.ActivityCount, 60);
  // Slot 0 stays unused, hence 61 elements for 60 activities. Lesson is cut to 8 characters and
  // Detail to 10.
  ASSERT_EQ(state.ActivityLog.size(), 61u);
  EXPECT_EQ(state.ActivityLog[60].Lesson.Trimmed(), "Percent-");
  EXPECT_EQ(state.ActivityLog[60].Detail.Trimmed(), "Between-an");
  EXPECT_EQ(state.ActivityLog[1].Category.Trimmed(), "Explain");
}

}  // namespace
}  // namespace lumetra
