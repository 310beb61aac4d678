/*
 * Checks that a problem is refused when the tutor could not work it out, and that the refusal says
 * why. UnsolvableReason judges one record and gives back an empty optional when it is solvable,
 * otherwise the sentence shown to the teacher. UnsolvableInBank asks the same of a whole bank, and
 * the file tests follow that rule through saving and loading. Expected sentences are compared word
 * for word, so rewording a message means changing it here too.
 */
#include "tutor/solvable_problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/problem_check.h"
#include "core/tutor_state.h"
#include "tests/support/same_problem.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

// Only the type, data, given and goal matter to these tests, so the two texts are fixed fillers.
// An empty data or given string stands for a problem that has none.
ProblemRec Problem(const std::string& type, const std::string& data, const std::string& given,
                   const std::string& goal) {
  return ToProblemRec({type, "A situation.", "A question?", data, given, goal});
}

TEST(SolvableProblemTest, EveryBuiltInProblemInUsePasses) {
  TutorState state;
  InitProblemBank(state);
  // Bank entries are numbered from 1, so the loop includes ProblemCount itself.
  for (int n = 1; n <= state.ProblemCount; ++n) {
    const auto reason = UnsolvableReason(state.ProblemBank[n]);
    // Dereferencing reason is harmless here: the streamed message is evaluated only when the
    // expectation fails, which is when reason holds a value.
    EXPECT_FALSE(reason.has_value()) << n << ": " << *reason;
  }
  EXPECT_FALSE(UnsolvableInBank(state).has_value());
}

// The share between two scores of one distribution: the second score is standardised with the
// first distribution's mean and sd. The bank's own problem of that kind (39) is solvable too.
TEST(SolvableProblemTest, TwoScoresOfOneDistributionCanBeAuthored) {
  // No mean2 or sd2 is given, so both scores use mean 50 and sd 10: 40 gives z -1 and 60 gives z
  // 1, with about .68 between them.
  EXPECT_FALSE(UnsolvableReason(Problem("C1", "", "mean 50 sd 10 score 40 score2 60", "percent-between")));
  TutorState state;
  InitProblemBank(state);
  // Entry 39 lies past the 38 problems in use, so the loop over ProblemCount in the test above
  // does not reach it.
  const auto reason = UnsolvableReason(state.ProblemBank[39]);
  EXPECT_FALSE(reason.has_value()) << *reason;
}

// Problems that pass the form check but that the tutor would solve with a value it made up, a
// division by zero or a root of a negative number, each with what the teacher is told.
TEST(SolvableProblemTest, RefusesEveryStepThatIsNotDefinedNamingIt) {
  struct Case {
    const char* type;
    const char* data;
    const char* given;
    const char* goal;
    const char* reason;
  };
  // The rows go from missing values to bad givens, undefined steps, and unusable goals or data.
  // Some reach their fault only through arithmetic: score 100 with mean 50 and sd 10 gives z 5,
  // past the table's 4; percent-above 0 leaves percent-below 1; sum-squares -5 over 20 gives a
  // variance of -.25. In "45-49 3 90-94 0" only the first interval has any scores, so they all
  // count as equal.
  const Case cases[] = {
      {"P1", "", "mean 50", "percent-above",
       "The step \"z-score = (score - mean) / sd\" needs sd: the problem neither gives it nor has "
       "the score data to work it out from."},
      {"P1", "", "mean 50 sd 10", "percent-above",
       "The step \"z-score = (score - mean) / sd\" needs score: the problem does not give it, and "
       "the tutor cannot work it out."},
      {"M1", "", "total-scores 960", "mean",
       "The step \"mean = total-scores / number\" needs number: give it, or score data."},
      {"C1", "", "mean 63 sd 2 score 61.5", "percent-between",
       "The step \"percent-below2 from the table, for z-score2\" needs z-score2: give score2 (with "
       "mean2 and sd2 when it lies in a second distribution), or percent-below2."},
      {"P1", "", "mean 50 sd 0 score 60", "percent-above", "The given sd is 0; it must be above 0."},
      {"C1", "", "mean 50 sd 10 score 60 mean2 50 sd2 -1 score2 60", "percent-between",
       "The given sd2 is -1; it must be above 0."},
      {"M1", "", "number 0 total-scores 960", "mean", "The given number is 0; it must be above 0."},
      {"T1", "", "mean 50 sd 10 percent-above 10", "score",
       "The given percent-above is 10; a percentage is written as a proportion from 0 to 1 (.10 for 10 %)."},
      {"T1", "", "mean 50 sd 10 percent-above 0", "score",
       "The step \"z-score from the table, for percent-below\" is not defined: percent-below is 1, "
       "and the table has a z-score only for a proportion between 0 and 1."},
      {"P1", "", "mean 50 sd 10 score 100", "percent-above",
       "The step \"percent-below from the table, for z-score\" is not defined: z-score is 5, beyond "
       "the normal table (-4 to 4)."},
      {"M3", "97 0 92 0", "", "mean",
       "The step \"mean = total-scores / number\" is not defined: number is 0, and the mean divides by it."},
      {"D2", "217", "", "sd",
       "The step \"sum-squares = total-squares - mean * mean * number\" is not defined: a standard "
       "deviation needs at least two scores."},
      {"D1", "", "number 1 sum-squares 4", "sd",
       "The step \"variance = sum-squares / number\" is not defined: a standard deviation needs at "
       "least two scores."},
      {"D4", "45-49 3 90-94 0", "", "sd",
       "The step \"sum-squares = total-squares - mean * mean * number\" is not defined: the scores "
       "of the data are all the same, so the sd would be 0."},
      {"D1", "", "number 20 sum-squares -5", "sd",
       "The step \"sd = square root of variance\" is not defined: the variance is negative, and it "
       "has no square root."},
      {"D1", "", "number 20 sum-squares 0", "sd",
       "The step \"sd = square root of variance\" is not defined: the variance is 0, so the sd would be 0."},
      {"M2", "217 216", "", "sd",
       "The step \"sum-squares = total-squares - mean * mean * number\" needs total-squares: it comes "
       "only from score data, in a problem whose type is not M."},
      {"C1", "", "mean 130 sd 10 score 142 mean2 140 sd2 12 score2 152", "which-larger",
       "The tutor has no formula for the goal which-larger, so it cannot work it out."},
      {"M1", "", "mean 80", "mean", "The goal mean is also given, so there is nothing to work out."},
      {"M4", "49-45 1 50-54 1", "", "mean", "The interval \"49-45\" ends below its start."},
      {"M3", "97 2 92 -3", "", "mean", "The frequency \"-3\" is below 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.data + " / " + c.given + " / " + c.goal);
    const auto reason = UnsolvableReason(Problem(c.type, c.data, c.given, c.goal));
    // This must be an ASSERT, because the next line dereferences the optional. A failure ends the
    // test, leaving later rows unchecked.
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, c.reason);
  }
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder object and
// a freshly filled bank.
class SolvableFileTest : public ::testing::Test {
 protected:
  void SetUp() override { InitProblemBank(state); }

  testing::InTemporaryFolder folder;
  TutorState state;
};

TEST_F(SolvableFileTest, TheBuiltInBankIsSavedAndLoadedWhole) {
  ASSERT_TRUE(WriteSolvableProblemFile(state, "bank.dat").Ok());
  const ProblemFileResult read = ReadSolvableProblemFile("bank.dat");
  ASSERT_TRUE(read.Ok()) << read.Line << ": " << read.Error;
  // A wrong size stops the test here, before the loop indexes past the end of Problems.
  ASSERT_EQ(read.Problems.size(), 38u);
  for (int n = 1; n <= 38; ++n) {
    // Problems counts from 0 and the bank from 1, so Problems[0] is compared with bank entry 1.
    testing::ExpectSameProblem(read.Problems[n - 1], state.ProblemBank[n], n);
  }
}

// One problem the tutor cannot solve refuses the whole file, naming the problem and its line.
TEST_F(SolvableFileTest, AProblemTheTutorCannotSolveRefusesTheWholeFile) {
  // The solvable entry 17 becomes problem 1 and the one lacking sd and score becomes problem 2, so
  // the number in the message shows that the check went past the first.
  ReplaceProblemBank(state, {state.ProblemBank[17], Problem("P1", "", "mean 50", "percent-above")});
  const ProblemFileResult written = WriteSolvableProblemFile(state, "bank.dat");
  // The prefix is exactly 34 characters long, counting the space after the colon.
  EXPECT_EQ(written.Error.substr(0, 34), "The tutor cannot solve problem 2: ");
  EXPECT_NE(written.Error.find("Nothing was written."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("bank.dat"));

  // The same bank written as the form check alone lets it through, then read back.
  ASSERT_TRUE(WriteProblemFile(state, "bank.dat").Ok());
  const ProblemFileResult read = ReadSolvableProblemFile("bank.dat");
  // Problem 1 is solvable by itself, yet it is not handed back either: a refused load yields no
  // partial bank.
  EXPECT_TRUE(read.Problems.empty());
  EXPECT_EQ(read.Line, 10);  // the header, a blank line, six lines of problem 1, a blank line
  EXPECT_EQ(read.Error,
            "The tutor cannot solve problem 2: The step \"z-score = (score - mean) / sd\" needs sd: "
            "the problem neither gives it nor has the score data to work it out from.");
}

}  // namespace
}  // namespace lumetra
