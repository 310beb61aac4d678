// A problem a teacher writes goes through the problem file and is solved, graded and chosen by
// the tutor exactly as a built-in one.
#include <gtest/gtest.h>

#include "core/normal_table.h"
#include "core/problem_check.h"
#include "core/problem_file.h"
#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tests/support/workspace_boxes.h"
#include "tutor/calculation.h"
#include "tutor/diagnosis.h"
#include "tutor/guidance.h"

namespace lumetra {
namespace {

// One problem passes from the teacher's state through the file text into a separate student state,
// so nothing but the text connects the two. Solving, choosing and grading then work on what was
// read back.
TEST(AuthoredProblemTest, IsSolvedGradedAndChosenLikeABuiltInOne) {
  TutorState teacher;
  InitProblemBank(teacher);
  const ProblemTexts written{"P1", "An IQ test has mean 100 and sd 15.", "What share scores below 130?",
                             "", "mean 100  sd 15 score 130", "percent-below"};
  ASSERT_FALSE(CheckProblem(written).has_value());
  // The new bank holds this problem alone, so it becomes number 1, the number SmartNext has to
  // choose below.
  ReplaceProblemBank(teacher, {ToProblemRec(written)});
  const ProblemFileResult read = ParseProblemFile(ProblemFileText(teacher));
  ASSERT_TRUE(read.Ok()) << read.Error;

  TutorState student;
  ReplaceProblemBank(student, read.Problems);
  InitNormalTable(student);
  // A percent skill at Start makes a percentage problem such as this P1 a fitting choice for
  // SmartNext.
  student.UserRec.PercentSkill = Start;
  testing::FakePorts fake;
  SmartNext(student, fake.ports);
  ASSERT_EQ(student.CurProblem, 1);
  EXPECT_EQ(fake.situation.QuestionLbl, "What share scores below 130?");
  // z-score 2 (formula 6), then the goal .9772 (formula 9).
  ASSERT_EQ(student.SolutionCount, 5);
  // The givens take entries 1 to 3 and the goal entry 4 before its value is known, so the z-score
  // it needs comes after it: (130 - 100) / 15 = 2.
  EXPECT_EQ(student.Solution[5].Topic.Trimmed(), "z-score");
  EXPECT_FLOAT_EQ(student.Solution[5].Value, 2);
  EXPECT_FLOAT_EQ(student.Solution[4].Value, 0.9772f);
  EXPECT_EQ(student.Solution[4].Formula, 9);

  fake.dialogs.answers = {DialogAnswer::Yes};  // another problem: the success counts
  CheckWork(student,
            testing::Boxes("percent-below", ".9772", {{"mean", "100"}, {"sd", "15"}, {"score", "130"}},
                           {{"z-score", "2"}}),
            fake.ports);
  ASSERT_FALSE(fake.dialogs.shown.empty());
  EXPECT_EQ(fake.dialogs.shown[0].Text, "Congratulation! Do you want to try another problem?");
  EXPECT_EQ(student.UserRec.PercentSkill, Applied);
}

}  // namespace
}  // namespace lumetra
