/*
 * Checks how the tutor picks and opens lessons, keeps the student model, chooses the next problem
 * type, moves through the problem bank and saves on exit. Most tests work on a TutorState, whose
 * activity log and user record carry results from one call to the next: an action logs what was
 * studied, and that log and the skill statuses decide the next recommendation. The navigation
 * tests share a fixture that builds the bank and the normal table before problems are shown and
 * solved. Fake windows, dialogs and a fake situation view record what the student would see, so
 * the expectations read those records instead of a screen.
 */
#include "tutor/guidance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/problem_file.h"
#include "core/problem_markers.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/fake_ports.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

using testing::FakePorts;

// Plain-string copy of a log entry, so one defaulted comparison covers category, lesson and detail
// together and a table row can spell out the expected entry as literals.
struct Logged {
  std::string Category, Lesson, Detail;
  bool operator==(const Logged&) const = default;
};

// The log counts from 1, so ActivityCount is also the index of the newest entry. Call this after
// at least one activity has been logged, since with a count of 0 it would read slot 0. Trimming
// removes the padding around the stored fields, which would otherwise make the comparison with
// short literals fail.
Logged LastLogged(const TutorState& state) {
  const ActivityEntry& entry = state.ActivityLog[state.ActivityCount];
  return {entry.Category.Trimmed(), entry.Lesson.Trimmed(), entry.Detail.Trimmed()};
}

// A new user's student model: everything Nil except the percent skill.
void NewUser(TutorState& state) {
  // Resetting comes first, as it would otherwise wipe the Start below. Start is the status
  // NextProblemType takes before the others, which is why a new user begins with a percent
  // problem.
  state.UserRec = UserRecord{};
  state.UserRec.PercentSkill = Start;
}

TEST(RunTutorAction, LogsEveryActionAndOpensItsWindow) {
  // A 0 in the last two columns means the field keeps its initial value. Lesson codes set
  // LessonTopic and probing codes set ExerciseNo, but code 3 opens its window with LessonTopic
  // still 0. Codes such as 11, 19 and 113 are logged yet open nothing, so logging must not depend
  // on a window being opened.
  const struct {
    int code;
    Logged logged;
    bool opens;
    int lessonTopic;
    int exerciseNo;
  } cases[] = {
      {1, {"Explain", "Mean", ""}, true, 1, 0},
      {2, {"Explain", "SD", ""}, true, 2, 0},
      {3, {"Explain", "ND", ""}, true, 0, 0},
      {4, {"Explain", "Z-score", ""}, true, 4, 0},
      {5, {"Explain", "S-score", ""}, true, 5, 0},
      {6, {"Explain", "Percent", ""}, true, 6, 0},
      {11, {"Compute", "Mean", "Value"}, false, 0, 0},
      {12, {"Compute", "Mean", "Score"}, true, 0, 0},
      {13, {"Compute", "Mean", "Freq"}, true, 0, 0},
      {14, {"Compute", "Mean", "Range"}, true, 0, 0},
      {15, {"Compute", "SD", "Value"}, true, 0, 0},
      {16, {"Compute", "SD", "Range"}, true, 0, 0},
      {17, {"Compute", "Z-score", "Value"}, true, 0, 0},
      {18, {"Compute", "S-score", "Value"}, true, 0, 0},
      {19, {"Compute", "S-score", "Value"}, false, 0, 0},
      {110, {"Compute", "Percent", "ZtoA"}, true, 0, 0},
      {111, {"Compute", "Percent", "AtoZ"}, true, 0, 0},
      {112, {"Compute", "Percent", "Compare"}, true, 0, 0},
      {113, {"Compute", "Percent", ""}, false, 0, 0},
      {114, {"Compute", "Percent", "Above"}, false, 0, 0},
      {115, {"Compute", "Percent", "Between"}, false, 0, 0},
      {116, {"Compute", "Score", ""}, false, 0, 0},
      {117, {"Compute", "Freq", ""}, false, 0, 0},
      {118, {"Compute", "Range", ""}, false, 0, 0},
      {21, {"ProbingTest", "Mean", ""}, true, 0, 1},
      {22, {"ProbingTest", "Sd", ""}, true, 0, 2},
      {23, {"ProbingTest", "Z-score", ""}, true, 0, 3},
      {24, {"ProbingTest", "S-score", ""}, true, 0, 4},
      {25, {"ProbingTest", "Percent", ""}, true, 0, 5},
      {26, {"ProbingTest", "Percent-", ""}, true, 0, 6},  // "Percent-Between", cut to the field
  };
  for (const auto& c : cases) {
    TutorState state;
    testing::FakeTutorWindows windows;
    RunTutorAction(state, c.code, windows);
    // Stops the test here if nothing was logged, because LastLogged relies on a count of at least
    // 1.
    ASSERT_EQ(state.ActivityCount, 1) << c.code;
    EXPECT_EQ(LastLogged(state), c.logged) << c.code;
    // Comparing the whole list also catches a window opened twice or under another code.
    EXPECT_EQ(windows.opened, c.opens ? std::vector<int>{c.code} : std::vector<int>{}) << c.code;
    EXPECT_EQ(state.LessonTopic, c.lessonTopic) << c.code;
    EXPECT_EQ(state.ExerciseNo, c.exerciseNo) << c.code;
  }
}

TEST(RunTutorAction, OtherCodesDoNothing) {
  // These values sit in the gaps around the valid ranges: 7 and 10 between the lessons and the
  // computations, 20 and 27 on either side of the probing tests, 100 and 119 around the
  // three-digit codes.
  for (int code : {0, 7, 10, 20, 27, 100, 119, -1}) {
    TutorState state;
    testing::FakeTutorWindows windows;
    RunTutorAction(state, code, windows);
    EXPECT_EQ(state.ActivityCount, 0) << code;
    EXPECT_TRUE(windows.opened.empty()) << code;
  }
}

TEST(TopicTables, ActionsLessonsAndStatusPerTopic) {
  TutorState state;
  // The statuses differ between a skill and the data form that can be confused with it. Topic 11
  // belongs to the SD lesson but expects Known, which comes from RangeForm and not from SDSkill,
  // set to Fail. Topic 10 belongs to the Mean lesson but expects Fail from FreqForm, not Known
  // from MeanSkill.
  state.UserRec.MeanSkill = Known;
  state.UserRec.SDSkill = Fail;
  state.UserRec.ZScoreSkill = Applied;
  state.UserRec.SScoreSkill = Nil;
  state.UserRec.PercentSkill = Start;
  state.UserRec.FreqForm = Fail;
  state.UserRec.RangeForm = Known;
  const struct {
    int topic;
    int explain, compute;
    const char* lesson;
    int status;
  } cases[] = {
      {1, 1, 12, "Mean", Known},        {2, 1, 12, "Mean", Known},
      {3, 2, 15, "SD", Fail},           {4, 2, 15, "SD", Fail},
      {5, 4, 17, "Z-score", Applied},   {8, 4, 17, "Z-score", Applied},
      {9, 5, 18, "S-score", Nil},       {10, 1, 13, "Mean", Fail},
      {11, 2, 16, "SD", Known},         {12, 1, 13, "Mean", Fail},
      {13, 6, 110, "Percent", Start},   {14, 6, 111, "Percent", Start},
      {15, 6, 112, "Percent", Start},   {16, 2, 16, "SD", Fail},
      {17, 6, 110, "Percent", Start},   {18, 6, 111, "Percent", Start},
      {0, 0, 0, "", Start},             {19, 0, 0, "", Start},
      {-3, 0, 0, "", Start},
  };
  // The first argument of TutorActionFor picks the kind of help: 1 the lesson, 2 the computation.
  // Any other kind, tried here with 3, gives 0, and so does a topic outside the table. Such a
  // topic also has an empty lesson name and the status Start.
  for (const auto& c : cases) {
    EXPECT_EQ(TutorActionFor(1, c.topic), c.explain) << c.topic;
    EXPECT_EQ(TutorActionFor(2, c.topic), c.compute) << c.topic;
    EXPECT_EQ(TutorActionFor(3, c.topic), 0) << c.topic;
    EXPECT_EQ(LessonName(c.topic), c.lesson) << c.topic;
    EXPECT_EQ(SkillStatus(state, c.topic), c.status) << c.topic;
  }
}

TEST(HasStudied, LooksForTheLessonOfTheTopicInTheLog) {
  TutorState state;
  // The result is 1 when a matching entry is in the log and 2 when there is none, so it must not
  // be used as a truth value: both results are nonzero.
  EXPECT_EQ(HasStudied(state, 1, 16), 2);
  LogActivity(state, "Explain", "SD", "");
  LogActivity(state, "Compute", "Mean", "Freq");
  EXPECT_EQ(HasStudied(state, 1, 3), 1);   // sd: the SD lesson
  EXPECT_EQ(HasStudied(state, 1, 16), 1);  // variance: also the SD lesson
  // Kind 2 looks for Compute entries. The log holds Explain SD and Compute Mean, so the SD
  // computation still counts as not studied although its lesson does.
  EXPECT_EQ(HasStudied(state, 2, 16), 2);
  EXPECT_EQ(HasStudied(state, 2, 12), 1);  // number: a mean computation
  EXPECT_EQ(HasStudied(state, 1, 12), 2);
  // An unknown kind and a topic outside the table both answer 2, the same as not studied.
  EXPECT_EQ(HasStudied(state, 3, 3), 2);
  EXPECT_EQ(HasStudied(state, 1, 0), 2);
}

TEST(RecommendAction, AWrongVarianceGetsTheLessonThenTheTutorThenNothing) {
  TutorState state;
  NewUser(state);
  testing::FakeTutorWindows windows;
  // Variance is topic 16, whose status comes from SDSkill. That is Nil for a new user, so the log
  // decides what to recommend.
  const int variance = TopicIndex("variance");
  // Each pass relies on the entry logged by the one before. With an empty log the lesson 2 is
  // recommended; once Explain SD is logged it is the computation 16; once Compute SD is logged as
  // well nothing is left and the answer is 0. Running action 0 adds no entry, so the count ends at
  // 2.
  for (int expected : {2, 16, 0}) {
    const int action = RecommendAction(state, variance);
    EXPECT_EQ(action, expected);
    RunTutorAction(state, action, windows);
  }
  EXPECT_EQ(windows.opened, (std::vector<int>{2, 16}));
  EXPECT_EQ(state.ActivityCount, 2);
}

TEST(RecommendAction, FollowsTheStudentModelFirst) {
  // Known goes to the computation, Fail goes back to the lesson even though Explain SD is already
  // logged, and Applied recommends nothing although no computation has been logged. A topic name
  // without a number also ends in 0.
  const struct {
    std::int16_t UserRecord::*field;
    int status;
    const char* topic;
    int action;
  } cases[] = {
      {&UserRecord::FreqForm, Known, "number", 13},
      {&UserRecord::SDSkill, Fail, "sd2", 2},
      {&UserRecord::MeanSkill, Applied, "mean", 0},
      {&UserRecord::PercentSkill, Start, "percent-between", 6},
      {&UserRecord::MeanSkill, Nil, "sum-squares", 0},  // no topic number
  };
  for (const auto& c : cases) {
    TutorState state;
    LogActivity(state, "Explain", "Mean", "");  // Known and Fail do not look at the log
    LogActivity(state, "Explain", "SD", "");
    // The pointer to member lets each row set a single status field of a fresh state, so no row
    // depends on another.
    state.UserRec.*c.field = static_cast<std::int16_t>(c.status);
    EXPECT_EQ(RecommendAction(state, TopicIndex(c.topic)), c.action) << c.topic;
  }
}

TEST(StudentModel, UpdateSetsTheSkillAndTheFormOfATypeCode) {
  TutorState state;
  // The letter selects the skill and the digit the data form: 1 value, 2 score, 3 frequency, 4
  // range. One call sets both to the same status, and spaces around the code are ignored.
  UpdateStudentModel(state, " P1 ", Applied);
  EXPECT_EQ(state.UserRec.PercentSkill, Applied);
  EXPECT_EQ(state.UserRec.ValueForm, Applied);
  UpdateStudentModel(state, "T4", Fail);
  EXPECT_EQ(state.UserRec.TransformSkill, Fail);
  EXPECT_EQ(state.UserRec.RangeForm, Fail);
  UpdateStudentModel(state, "X3", Known);  // unknown letter: only the form
  EXPECT_EQ(state.UserRec.FreqForm, Known);
  // An empty code, a letter without a digit and an unknown skill name must all be accepted and
  // leave the mean skill at Nil.
  UpdateStudentModel(state, "", Known);
  UpdateStudentModel(state, "W", Known);
  SetSkill(state, "nothing", Known);
  EXPECT_EQ(state.UserRec.MeanSkill, Nil);
  SetSkill(state, "compare", Start);
  EXPECT_EQ(state.UserRec.CompareSkill, Start);
}

TEST(StudentModel, NextProblemTypeTakesStartThenFailThenKnownThenNil) {
  TutorState state;
  NewUser(state);
  // Skill and form are chosen separately by the same ranking, and a tie goes to the earlier one in
  // the order. Percent is the one skill at Start and the forms are all Nil, so the halves are P
  // and 1.
  EXPECT_EQ(NextProblemType(state), "P1");
  UpdateStudentModel(state, "P1", Applied);
  // Percent and the value form are now Applied and drop out. Everything else is Nil, so the first
  // remaining skill and form win: M and 2.
  EXPECT_EQ(NextProblemType(state), "M2");
  state.UserRec.CompareSkill = Known;
  state.UserRec.RangeForm = Known;
  // Known outranks Nil, which lifts C and 4 over the earlier M and 2. The Fail statuses set next
  // outrank Known in turn and give T3.
  EXPECT_EQ(NextProblemType(state), "C4");
  state.UserRec.TransformSkill = Fail;
  state.UserRec.FreqForm = Fail;
  EXPECT_EQ(NextProblemType(state), "T3");
  for (auto field : {&UserRecord::MeanSkill, &UserRecord::SDSkill, &UserRecord::ZScoreSkill,
                     &UserRecord::SScoreSkill, &UserRecord::PercentSkill,
                     &UserRecord::CompareSkill, &UserRecord::TransformSkill,
                     &UserRecord::ValueForm, &UserRecord::ScoreForm, &UserRecord::FreqForm,
                     &UserRecord::RangeForm}) {
    state.UserRec.*field = Applied;
  }
  // W stands in each half where no skill or form is left to practise.
  EXPECT_EQ(NextProblemType(state), "WW");
  state.UserRec.ScoreForm = 9;  // a status outside the model is never chosen
  EXPECT_EQ(NextProblemType(state), "WW");
}

// A run with the bank and the normal table built, as the situation window leaves it.
class ProblemNavigation : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object, so no bank edit, log entry or recorded dialog
  // carries over from one test to another.
  void SetUp() override {
    InitProblemBank(state);
    InitNormalTable(state);
    NewUser(state);
  }

  // Searches the solution of the problem solved last, counting from 1, and returns the first entry
  // with that topic or nullptr. The pointer leads into state, so fetch it again after another
  // problem has been solved.
  const TopicEntry* SolutionEntry(const std::string& topic) const {
    for (int c = 1; c <= state.SolutionCount; ++c) {
      if (state.Solution[c].Topic.Trimmed() == topic) return &state.Solution[c];
    }
    return nullptr;
  }

  TutorState state;
  FakePorts fake;
};

TEST_F(ProblemNavigation, SmartNextShowsANewUserTheFirstPercentProblem) {
  // A workspace with old text is put in first. SmartNext must apply another one with an empty
  // label, which makes two records with the last one blank.
  fake.windows.applied.push_back({});
  fake.windows.applied.back().FQLbl = "leftover";
  SmartNext(state, fake.ports);

  EXPECT_EQ(state.CurProblem, 17);
  EXPECT_EQ(fake.situation.ItemNoLbl, " 17");
  EXPECT_EQ(fake.situation.ProbTypeLbl, "P1");
  EXPECT_EQ(fake.situation.QuestionLbl, "What proportion of the seniors scored above 60?");
  EXPECT_EQ(fake.situation.SituationLbl,
            FillMarkers(state.ProblemBank[17].Situation, state.ProblemBank[17]));
  EXPECT_FALSE(fake.situation.DataFrmVisible);
  EXPECT_FALSE(fake.situation.ScoresFrmVisible);
  EXPECT_EQ(LastLogged(state), (Logged{"Problem", "P1", "17"}));
  ASSERT_EQ(fake.windows.applied.size(), 2u);
  EXPECT_EQ(fake.windows.applied.back().FQLbl, "");
  // The tutor has solved the problem: the goal percent-above is 1 - .8413.
  const TopicEntry* goal = SolutionEntry("percent-above");
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->Role.Trimmed(), "goal");
  EXPECT_NEAR(goal->Value, 0.1587, 1e-4);
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(ProblemNavigation, SmartNextAfterSolvingTheFirstProblemGoesToAMeanOfScores) {
  SmartNext(state, fake.ports);
  UpdateStudentModel(state, "P1", Applied);
  SmartNext(state, fake.ports);
  EXPECT_EQ(state.CurProblem, 2);
  EXPECT_EQ(fake.situation.ProbTypeLbl, "M2");
  const TopicEntry* mean = SolutionEntry("mean");
  ASSERT_NE(mean, nullptr);
  // The ten raw scores of problem 2 add up to 2240, and 2240 / 10 = 224.
  EXPECT_FLOAT_EQ(mean->Value, 224);
}

// Every kind done: the tutor says so and offers the current problem on new numbers; a No keeps it.
TEST_F(ProblemNavigation, SmartNextWithEveryKindAppliedSaysSoAndOffersAVariant) {
  state.UserRec = UserRecord{};
  // Seven letters cover the seven skills, and the digits 1 to 4 among them cover the four forms,
  // so NextProblemType has nothing left to choose.
  for (const char* code : {"M1", "D2", "Z3", "S4", "P1", "C1", "T1"}) {
    UpdateStudentModel(state, code, Applied);
  }
  state.CurProblem = 5;
  fake.dialogs.answers = {DialogAnswer::No};
  SmartNext(state, fake.ports);
  EXPECT_EQ(state.CurProblem, 5);
  ASSERT_EQ(fake.dialogs.shown.size(), 2u);
  EXPECT_EQ(fake.dialogs.shown[0].Text, "You have done all the types of the problems.");
  EXPECT_EQ(fake.dialogs.shown[1].Text, "Do you want to practise problem 5 again with new numbers?");
  // After a No there is no problem shown, no new workspace and no log entry, so the student's
  // current work stays as it was.
  EXPECT_EQ(fake.situation.problemsShown, 0);
  EXPECT_TRUE(fake.windows.applied.empty());
  EXPECT_EQ(state.ActivityCount, 0);
}

// A teacher's bank without the kind a student needs next: the first problem, solved by the tutor
// as any other, and a word in the status bar; a bank with that kind says nothing.
TEST_F(ProblemNavigation, SmartNextWithoutTheKindWantedShowsTheFirstProblem) {
  ReplaceProblemBank(state, {state.ProblemBank[1]});  // one M1 problem; a new student wants P1
  SmartNext(state, fake.ports);
  EXPECT_EQ(state.CurProblem, 1);
  EXPECT_EQ(fake.situation.ProbTypeLbl, "M1");
  EXPECT_EQ(fake.situation.QuestionLbl, state.ProblemBank[1].Query);
  const TopicEntry* goal = SolutionEntry("mean");
  ASSERT_NE(goal, nullptr);
  EXPECT_FLOAT_EQ(goal->Value, 80);
  EXPECT_EQ(fake.windows.statusMessages,
            std::vector<std::string>{"The bank has no problem of type P1, the kind wanted next; problem 1 is shown instead."});
  EXPECT_TRUE(fake.dialogs.shown.empty());

  UpdateStudentModel(state, "P1", Applied);  // now a mean problem of scores: type M, any data form
  // With the other forms Applied too, just the letter M is still wanted. The M1 problem therefore
  // fits and the number of status messages stays at 1.
  state.UserRec.ScoreForm = Applied;
  state.UserRec.FreqForm = Applied;
  state.UserRec.RangeForm = Applied;
  SmartNext(state, fake.ports);
  EXPECT_EQ(state.CurProblem, 1);
  EXPECT_EQ(fake.windows.statusMessages.size(), 1u);
}

// The built-in bank has no S3 (problem 15's intervals make it S4): a student who needs one gets
// the first s-score problem.
TEST_F(ProblemNavigation, SmartNextWithoutTheKindWantedPrefersItsType) {
  // The first six codes finish each skill except S and also the value form. W names no skill, so
  // W2 and W4 finish just the score and range forms. That leaves S and form 3.
  for (const char* kind : {"M1", "D1", "Z1", "P1", "C1", "T1", "W2", "W4"}) {
    UpdateStudentModel(state, kind, Applied);
  }
  ASSERT_EQ(NextProblemType(state), "S3");
  SmartNext(state, fake.ports);
  EXPECT_EQ(state.CurProblem, 13);
  EXPECT_EQ(fake.situation.ProbTypeLbl, "S1");
  EXPECT_EQ(fake.windows.statusMessages,
            std::vector<std::string>{"The bank has no problem of type S3, the kind wanted next; "
                                     "problem 13 is shown instead."});
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(ProblemNavigation, NextAndPreviousWrapWithinTheProblemsInUse) {
  // The bank in use has 38 problems, so 38 wraps to 1 and back. From 0, before any problem has
  // been shown, next gives the first problem and previous the last.
  const struct {
    int from;
    bool next;
    int to;
  } cases[] = {{38, true, 1}, {1, false, 38}, {5, true, 6}, {5, false, 4}, {0, true, 1},
               {0, false, 38}};
  for (const auto& c : cases) {
    // New ports for each row keep the window counts at exactly 1, while state is shared and its
    // log keeps growing. That is why the newest entry is the one checked.
    FakePorts ports;
    state.CurProblem = c.from;
    if (c.next) {
      NextProblem(state, ports.ports);
    } else {
      PreviousProblem(state, ports.ports);
    }
    EXPECT_EQ(state.CurProblem, c.to) << c.from << (c.next ? " next" : " previous");
    EXPECT_EQ(ports.situation.ItemNoLbl, " " + std::to_string(c.to));
    EXPECT_EQ(ports.windows.applied.size(), 1u);
    EXPECT_EQ(ports.windows.mainWindowShown, 1);
    EXPECT_EQ(LastLogged(state).Detail, std::to_string(c.to));
  }
}

TEST_F(ProblemNavigation, NavigationWithoutABankDoesNothing) {
  // This state has not been through SetUp's bank building, so there is no problem to move to and
  // CurProblem must stay 0.
  TutorState empty;
  NextProblem(empty, fake.ports);
  PreviousProblem(empty, fake.ports);
  EXPECT_EQ(empty.CurProblem, 0);
  EXPECT_EQ(fake.situation.problemsShown, 0);
}

TEST_F(ProblemNavigation, ShowProblemWritesTheDataByItsForm) {
  // One view is used for all four forms, so each call must also switch off the frame left visible
  // by the previous one.
  testing::FakeSituationView situation;
  ShowProblem(state, 2, situation);  // raw scores
  EXPECT_TRUE(situation.DataFrmVisible);
  EXPECT_FALSE(situation.ScoresFrmVisible);
  EXPECT_EQ(situation.DataText, "217 216 215 214 219 210 227 259 263 200 ");

  ShowProblem(state, 4, situation);  // intervals with frequencies
  EXPECT_FALSE(situation.DataFrmVisible);
  EXPECT_TRUE(situation.ScoresFrmVisible);
  // Rows are numbered from 1, so ten pairs end at row 10.
  ASSERT_EQ(situation.Pairs.size(), 10u);
  EXPECT_EQ(situation.Pairs[1], (std::pair<std::string, std::string>{"45-49", "1"}));
  EXPECT_EQ(situation.Pairs[10], (std::pair<std::string, std::string>{"90-94", "1"}));

  ShowProblem(state, 3, situation);  // scores with frequencies
  EXPECT_EQ(situation.Pairs[3], (std::pair<std::string, std::string>{"87", "13"}));

  ShowProblem(state, 1, situation);  // one value: no data column
  EXPECT_FALSE(situation.DataFrmVisible);
  EXPECT_FALSE(situation.ScoresFrmVisible);
  EXPECT_EQ(state.CurProblem, 1);
}

// A teacher changed the problem the student is on: it is shown and solved again as the bank now
// holds it, with no new activity and the workspace left alone; before any problem, nothing.
TEST_F(ProblemNavigation, RefreshProblemShowsAndSolvesTheChangedProblem) {
  RefreshProblem(state, fake.ports);
  EXPECT_EQ(fake.situation.problemsShown, 0);
  // Moving on from 16 shows and solves problem 17, which gives the refresh an earlier solution to
  // replace.
  state.CurProblem = 16;
  NextProblem(state, fake.ports);
  ASSERT_EQ(state.CurProblem, 17);
  const int activities = state.ActivityCount;
  const std::size_t workspaces = fake.windows.applied.size();
  state.ProblemBank[17].Situation = "Changed.";
  state.ProblemBank[17].Given = "mean 50 sd 10 score 70";
  RefreshProblem(state, fake.ports);
  EXPECT_EQ(fake.situation.SituationLbl, "Changed.");
  EXPECT_EQ(fake.situation.ItemNoLbl, " 17");
  ASSERT_NE(SolutionEntry("percent-above"), nullptr);
  // The new numbers give z = (70 - 50) / 10 = 2, and the share above is 1 - .9772 = .0228. A
  // solution kept from before the change would still hold about .1587.
  EXPECT_FLOAT_EQ(SolutionEntry("percent-above")->Value, 0.0228f);
  EXPECT_EQ(state.ActivityCount, activities);
  EXPECT_EQ(fake.windows.applied.size(), workspaces);
}

TEST_F(ProblemNavigation, ShowProblemKeepsTheFramesForEmptyOrOddPairedData) {
  testing::FakeSituationView situation;
  ShowProblem(state, 3, situation);
  state.ProblemBank[3].Data = "  ";
  ShowProblem(state, 3, situation);  // no data: the frames stay as they were
  EXPECT_TRUE(situation.ScoresFrmVisible);
  EXPECT_EQ(situation.Pairs[1].first, "97");

  // An editor's problem: an odd token count and more pairs than the window has rows.
  std::string data;
  // Builds 12 full pairs, and the 99 added below is a 25th token without a partner. Rows past the
  // tenth must be dropped, so the last one shown is 10 with 100.
  for (int i = 1; i <= 12; ++i) data += std::to_string(i) + " " + std::to_string(i * 10) + " ";
  state.ProblemBank[3].Data = data + "99";
  ShowProblem(state, 3, situation);
  EXPECT_EQ(situation.Pairs.size(), 10u);
  EXPECT_EQ(situation.Pairs[10], (std::pair<std::string, std::string>{"10", "100"}));

  state.ProblemBank[3].Data = "5 1 7";
  ShowProblem(state, 3, situation);
  // The unpaired 7 still gets its row, with an empty frequency.
  EXPECT_EQ(situation.Pairs[2], (std::pair<std::string, std::string>{"7", ""}));
}


TEST_F(ProblemNavigation, ExitProgramSavesTheRecordThenClosesTheFrame) {
  testing::InTemporaryFolder folder;
  state.UserName = "Ada";
  state.TodayDate = "03-15-2024";
  // The folder has no record for this name yet, so loading fails. The new record is then counted
  // and initialised before the update, which would otherwise be overwritten.
  ASSERT_FALSE(LoadUserRecord(state, fake.dialogs));
  state.RecordCount += 1;
  InitUserRecord(state);
  UpdateStudentModel(state, "P1", Applied);

  ExitProgram(state, fake.ports);
  EXPECT_EQ(fake.windows.frameClosed, 1);
  EXPECT_EQ(std::filesystem::file_size(UserRecordFile), 52u);

  // A second state with nothing but the name set shows that the status comes back from the file
  // and not from memory.
  TutorState later;
  later.UserName = "Ada";
  ASSERT_TRUE(LoadUserRecord(later, fake.dialogs));
  EXPECT_EQ(later.UserRec.PercentSkill, Applied);
  EXPECT_TRUE(fake.dialogs.shown.empty());
}

// A record that cannot be saved at the exit: the student hears where and why, and decides.
TEST_F(ProblemNavigation, ExitProgramAsksBeforeLeavingWithoutTheRecord) {
  testing::InTemporaryFolder folder;
  std::filesystem::create_directory(UserRecordFile);  // the file cannot be opened
  state.UserName = "Ada";
  InitUserRecord(state);
  const struct {
    DialogAnswer answer;
    int frameClosed;
  } cases[] = {{DialogAnswer::No, 0}, {DialogAnswer::Yes, 1}};
  for (const auto& c : cases) {
    // Both rows use the fixture's fakes, so the recorded dialogs and the close count are cleared
    // for each. Otherwise the second row would find two dialogs.
    fake.dialogs.shown.clear();
    fake.dialogs.answers = {c.answer};
    fake.windows.frameClosed = 0;
    ExitProgram(state, fake.ports);
    EXPECT_EQ(fake.windows.frameClosed, c.frameClosed);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    const auto& box = fake.dialogs.shown[0];
    EXPECT_TRUE(box.Question);
    EXPECT_EQ(box.Buttons, DialogButtons::YesNoKeep);  // Enter keeps the student in the program
    EXPECT_EQ(box.Icon, DialogIcon::Exclamation);
    EXPECT_EQ(box.Title, "User Record");
    // The message must name the full path of the record file, so the expected text is built from
    // the temporary folder, which differs from run to run.
    const std::string file = (folder.Folder() / UserRecordFile).string();
    EXPECT_EQ(box.Text, "Your progress could not be saved in the user record file " + file +
                            ": Is a directory.\n\nDo you want to exit without saving?");
  }
}

}  // namespace
}  // namespace lumetra
