// The plan of a worksheet: each student's own numbers of the chosen problems, and the key.
#include "tutor/worksheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/normal_table.h"
#include "core/problem_bank.h"
#include "core/problem_markers.h"
#include "core/record_snapshot.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temporary_folder.h"

namespace lumetra {
namespace {

struct Bank {
  std::unique_ptr<TutorState> state = std::make_unique<TutorState>();
  Bank() {
    InitProblemBank(*state);
    InitNormalTable(*state);
  }
};

WorksheetChoice Choice(std::vector<int> problems, std::vector<std::string> students,
                       std::uint32_t seed = 41) {
  return {std::move(problems), std::move(students), seed, "Quiz", "3 January 2027"};
}

// What a student reads of one problem: the texts and the data.
std::string Shown(const SheetProblem& p) {
  std::string text = p.Situation + "|" + p.Question + "|" + p.Scores;
  for (const auto& [score, freq] : p.Pairs) text += " " + score + ":" + freq;
  return text;
}

const SheetProblem& ProblemOf(const WorksheetPlan& plan, const std::string& name, int number) {
  for (const StudentSheet& sheet : plan.Sheets) {
    if (sheet.Name != name) continue;
    for (const SheetProblem& p : sheet.Problems) {
      if (p.Number == number) return p;
    }
  }
  throw std::runtime_error("no problem " + std::to_string(number) + " for " + name);
}

// Each student gets every chosen problem, in the order chosen, on numbers of their own; the
// texts carry the numbers the key works with.
TEST(WorksheetPlanTest, EachStudentGetsTheProblemsOnNumbersOfTheirOwn) {
  Bank bank;
  const WorksheetPlan plan = PlanWorksheet(*bank.state, Choice({17, 2, 28}, {"Ann", "Bo", "Cy"}));
  ASSERT_TRUE(plan.Ok()) << plan.Error;
  EXPECT_EQ(plan.Title, "Quiz");
  ASSERT_EQ(plan.Sheets.size(), 3u);
  for (const StudentSheet& sheet : plan.Sheets) {
    SCOPED_TRACE(sheet.Name);
    ASSERT_EQ(sheet.Problems.size(), 3u);
    EXPECT_EQ(sheet.Problems[0].Number, 17);
    EXPECT_EQ(sheet.Problems[1].Number, 2);
    EXPECT_EQ(sheet.Problems[2].Number, 28);
    for (const SheetProblem& p : sheet.Problems) {
      EXPECT_TRUE(p.Varied);
      EXPECT_EQ(p.Situation.find('{'), std::string::npos) << p.Situation;
      EXPECT_EQ(p.Question.find('{'), std::string::npos) << p.Question;
      EXPECT_FALSE(p.Answer.Value.empty());
    }
    const SheetProblem& p17 = sheet.Problems[0];
    for (const KeyValue& given : p17.Givens) {
      EXPECT_NE((p17.Situation + p17.Question).find(given.Value), std::string::npos) << given.Topic;
    }
    EXPECT_EQ(sheet.Problems[1].Scores.empty(), false);           // raw scores as one text
    EXPECT_EQ(sheet.Problems[2].Pairs.size(), 10u);               // intervals and frequencies
  }
  EXPECT_NE(Shown(ProblemOf(plan, "Ann", 17)), Shown(ProblemOf(plan, "Bo", 17)));
  EXPECT_NE(Shown(ProblemOf(plan, "Bo", 2)), Shown(ProblemOf(plan, "Cy", 2)));
  EXPECT_NE(Shown(ProblemOf(plan, "Ann", 28)), Shown(ProblemOf(plan, "Cy", 28)));
}

// The key holds what a careful student writes: the givens as the texts write them, z and the
// area on the way, and the answer, each as the tutor shows it.
TEST(WorksheetPlanTest, TheKeyWorksEachStudentsNumbersThroughZAndTheArea) {
  Bank bank;
  const WorksheetPlan plan = PlanWorksheet(*bank.state, Choice({17, 25}, {"Ann", "Bo"}));
  ASSERT_TRUE(plan.Ok()) << plan.Error;
  for (const StudentSheet& sheet : plan.Sheets) {
    const SheetProblem& above = sheet.Problems[0];
    ASSERT_EQ(above.Givens.size(), 3u);
    const double mean = Val(above.Givens[0].Value);
    const double sd = Val(above.Givens[1].Value);
    const double score = Val(above.Givens[2].Value);
    const double z = (score - mean) / sd;
    ASSERT_EQ(above.Worked.size(), 2u);
    EXPECT_EQ(above.Worked[0].Topic, "z-score");
    EXPECT_NEAR(Val(above.Worked[0].Value), z, 1e-6);
    EXPECT_EQ(above.Worked[1].Topic, "percent-below");
    EXPECT_EQ(above.Answer.Topic, "percent-above");
    EXPECT_NEAR(Val(above.Answer.Value), 0.5 * std::erfc(z / std::sqrt(2.0)), 0.003);
    EXPECT_EQ(sheet.Problems[1].Answer.Topic, "score");
  }
}

// A student's numbers come from the seed, the name and the problem alone: the same three give
// the same sheet whoever else is on the list and in whatever order; another seed gives others.
TEST(WorksheetPlanTest, TheSameSeedAndNameAlwaysGiveTheSameNumbers) {
  Bank bank;
  const WorksheetPlan first = PlanWorksheet(*bank.state, Choice({17, 3}, {"Ann", "Bo"}));
  const WorksheetPlan again = PlanWorksheet(*bank.state, Choice({3, 17}, {"Dee", "Bo", "Ann"}));
  const WorksheetPlan other = PlanWorksheet(*bank.state, Choice({17, 3}, {"Ann", "Bo"}, 42));
  for (const std::string name : {"Ann", "Bo"}) {
    for (const int n : {17, 3}) {
      SCOPED_TRACE(name + " " + std::to_string(n));
      EXPECT_EQ(Shown(ProblemOf(first, name, n)), Shown(ProblemOf(again, name, n)));
      EXPECT_EQ(ProblemOf(first, name, n).Answer.Value, ProblemOf(again, name, n).Answer.Value);
      EXPECT_NE(Shown(ProblemOf(first, name, n)), Shown(ProblemOf(other, name, n)));
    }
  }
}

// A problem whose texts name none of its numbers cannot take new ones: every student gets it as
// the bank holds it, and the key says it once per student all the same.
TEST(WorksheetPlanTest, AProblemWithoutMarkersAppearsUnchanged) {
  Bank bank;
  ProblemRec& plain = bank.state->ProblemBank[9];
  plain.Situation = "A distribution has a standard deviation of 10 and a mean of 50.";
  plain.Query = "What is the z-score of the score 60?";
  ASSERT_FALSE(HasMarkers(plain));
  const WorksheetPlan plan = PlanWorksheet(*bank.state, Choice({9}, {"Ann", "Bo"}));
  ASSERT_TRUE(plan.Ok()) << plan.Error;
  for (const StudentSheet& sheet : plan.Sheets) {
    const SheetProblem& p = sheet.Problems[0];
    EXPECT_FALSE(p.Varied);
    EXPECT_EQ(p.Situation, plain.Situation);
    EXPECT_EQ(p.Question, plain.Query);
    EXPECT_EQ(p.Answer.Topic, "z-score");
    EXPECT_EQ(p.Answer.Value, "1");
  }
}

TEST(WorksheetPlanTest, AChoiceThatCannotBeMadeIsRefusedWithTheReason) {
  Bank bank;
  // Markers, but every draw lands ten standard deviations out: no variant is ever acceptable.
  ProblemRec& far = bank.state->ProblemBank[30];
  far.Given = "mean 50 sd 1 score 60";
  ASSERT_TRUE(HasMarkers(far));
  const std::vector<std::string> many(MostWorksheetStudents + 1, "Ann");
  const struct {
    std::vector<int> problems;
    std::vector<std::string> students;
    std::string error;
  } cases[] = {
      {{}, {"Ann"}, "Choose at least one problem."},
      {{17, 39}, {"Ann"}, "There is no problem 39: the bank holds problems 1 to 38."},
      {{0}, {"Ann"}, "There is no problem 0: the bank holds problems 1 to 38."},
      {{17}, {}, "Name at least one student."},
      {{17}, many, "A worksheet takes at most 1000 students; there are 1001."},
      {{17, 30}, {"Ann"},
       "No variant of problem 30 could be made for Ann. Choose another problem, or another seed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const WorksheetPlan plan = PlanWorksheet(*bank.state, Choice(c.problems, c.students));
    EXPECT_FALSE(plan.Ok());
    EXPECT_EQ(plan.Error, c.error);
    EXPECT_TRUE(plan.Sheets.empty());
  }
}

TEST(WorksheetPlanTest, ProblemNumbersAreReadAsATeacherTypesThem) {
  const struct {
    const char* typed;
    std::vector<int> numbers;
    const char* why;
  } cases[] = {
      {"17,25,28", {17, 25, 28}, ""},
      {" 17 , 25\t28 ", {17, 25, 28}, ""},
      {"20-22,3", {20, 21, 22, 3}, ""},
      {"17,17,18-19,18", {17, 18, 19}, ""},
      {"", {}, ""},
      {"17,x", {}, "\"x\" is not a problem number: give numbers such as 17,25,28 or 17-20."},
      {"-3", {}, "\"-3\" is not a problem number: give numbers such as 17,25,28 or 17-20."},
      {"5-2", {}, "\"5-2\" is not a problem number: give numbers such as 17,25,28 or 17-20."},
      {"1.5", {}, "\"1.5\" is not a problem number: give numbers such as 17,25,28 or 17-20."},
      {"99999999999", {},
       "\"99999999999\" is not a problem number: give numbers such as 17,25,28 or 17-20."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string why;
    const auto numbers = ReadProblemNumbers(c.typed, why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(numbers.has_value(), std::string(c.why).empty());
    if (numbers) {
      EXPECT_EQ(*numbers, c.numbers);
    }
  }
}

// "Every student of the record file" is the class: a teacher's record is none of it.
TEST(WorksheetPlanTest, TheClassOfARecordFileLeavesTheTeachersOut) {
  testing::InTemporaryFolder folder;
  testing::SaveSignedInUser("Ann", StudentMode, "yes");
  testing::SaveSignedInUser("Mr Rao", TeacherMode, "no");
  testing::SaveSignedInUser("Bo", StudentMode, "no");
  FileOutcome read;
  const RecordSnapshot records = ReadRecordSnapshot("s_rec1.dat", read);
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(ClassNames(records), (std::vector<std::string>{"Ann", "Bo"}));
  EXPECT_EQ(ClassNames(records, "Bo"), (std::vector<std::string>{"Ann"}));
}

TEST(WorksheetPlanTest, NamesAreReadOneALine) {
  const struct {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"Ann\nBo\n", {"Ann", "Bo"}},
      {"\xEF\xBB\xBF  Ann Lee \r\n\r\n\tBo\r\n", {"Ann Lee", "Bo"}},  // a file saved by Notepad
      {"Ann\nann\nAnn\n", {"Ann", "ann"}},
      {"\n \n\t\n", {}},
      {"Cl\xC3\xA9o", {"Cl\xC3\xA9o"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadNameList(c.text), c.names);
  }
}

}  // namespace
}  // namespace lumetra
