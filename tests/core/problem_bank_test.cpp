#include "core/problem_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/problem_markers.h"
#include "core/tutor_state.h"
#include "tests/support/read_number.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra {
namespace {

class ProblemBankTest : public ::testing::Test {
 protected:
  void SetUp() override { InitProblemBank(state); }
  TutorState state;
  testing::RecordingDialogs dialogs;
};

TEST_F(ProblemBankTest, HoldsFortyProblemsOfWhichThirtyEightAreInUse) {
  EXPECT_EQ(state.ProblemCount, 38);
  EXPECT_EQ(state.CurProblem, 0);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_FALSE(state.ProblemBank[i].Query.empty()) << i;
    EXPECT_FALSE(state.ProblemBank[i].Goal.IsBlank()) << i;
    EXPECT_EQ(state.ProblemBank[i].ProbType.Trimmed().size(), 2u) << i;
  }
  EXPECT_TRUE(state.ProblemBank[41].ProbType.IsBlank());
  for (int i : {36, 37, 38}) EXPECT_TRUE(state.ProblemBank[i].Situation.empty()) << i;
}

TEST_F(ProblemBankTest, FieldsAsTabled) {
  const ProblemRec& p4 = state.ProblemBank[4];
  EXPECT_EQ(p4.ProbType.Trimmed(), "M4");
  EXPECT_EQ(p4.Data, "45-49 1 50-54 1 55-59 3 60-64 4 65-69 2 70-74 3 75-79 4 80-84 6 85-89 3 90-94 1");
  EXPECT_EQ(p4.Given.Trimmed(), "number 28");
  EXPECT_EQ(state.ProblemBank[21].Given.Trimmed(), "mean 72.18 sd 11.84 score 67 score2 67 mean2 60 sd2 10");
  EXPECT_EQ(state.ProblemBank[25].Given.Trimmed(), "mean 50 sd 10 percent-above .10");
  EXPECT_TRUE(state.ProblemBank[25].Data.empty());
  EXPECT_EQ(state.ProblemBank[37].Data, state.ProblemBank[16].Data);
  EXPECT_EQ(state.ProblemBank[40].Goal.Trimmed(), "which-larger");
  EXPECT_EQ(state.ProblemBank[28].Given.Padded().size(), 80u);
  // One situation serves frequencies (3), intervals (16, 35) and raw scores (34): it must not
  // describe the data of any one of them.
  for (int i : {16, 34, 35}) {
    EXPECT_EQ(state.ProblemBank[i].Situation, state.ProblemBank[3].Situation) << i;
  }
  EXPECT_EQ(state.ProblemBank[34].Situation.find("frequencies"), std::string::npos);
}

// The numbers a text states, as a reader sees them: "100-item" states 100, "0-9" 0 and 9.
std::vector<double> NumbersIn(const std::string& text) {
  std::vector<double> numbers;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A point starts a number only when a digit follows, so the full stop ending a sentence is not
    // taken for one. The casts keep bytes of non-ASCII text from reaching isdigit as negative
    // values, which is undefined.
    const bool starts = std::isdigit(static_cast<unsigned char>(text[at])) ||
                        (text[at] == '.' && at + 1 < text.size() &&
                         std::isdigit(static_cast<unsigned char>(text[at + 1])));
    if (!starts) continue;
    std::size_t end = at;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
      ++end;
    }
    // The leading 0 makes .10 read as 0.10 and does not change the value of other numbers.
    numbers.push_back(testing::ReadNumber("0" + text.substr(at, end - at)));
    // The loop's own step then passes the character that ended the run, which is neither digit nor
    // point, so no number is lost.
    at = end;
  }
  return numbers;
}

// The margin absorbs the rounding when a fraction is turned into a percentage by multiplying by
// 100.
bool States(const std::vector<double>& numbers, double value) {
  return std::ranges::any_of(numbers, [value](double n) { return std::fabs(n - value) < 1e-9; });
}

// The number of scores the data hold: raw scores, or the sum of the frequencies.
double DataTotal(const ProblemRec& problem) {
  std::istringstream data(problem.Data);
  // Type digit 2 means bare scores, each counting as one; the other types are summed over pairs
  // whose second word is the frequency. Problem 4 gives 1+1+3+4+2+3+4+6+3+1 = 28, its given
  // number.
  const bool paired = problem.ProbType.Trimmed().back() != '2';
  double total = 0;
  for (std::string score, frequency; data >> score;) {
    if (paired) data >> frequency;
    total += paired ? testing::ReadNumber(frequency) : 1;
  }
  return total;
}

// What a problem gives is what its texts say, and a count is the data's own.
TEST_F(ProblemBankTest, GivensAndCountsAgreeWithTheTextsAndTheData) {
  // Words that follow a count of the people whose scores the data hold.
  const std::vector<std::string> counted = {"students", "adult", "hospital", "third", "science",
                                            "soldiers", "members", "seniors", "applicants"};
  for (int n = 1; n <= BuiltInProblemCount; ++n) {
    SCOPED_TRACE("problem " + std::to_string(n));
    const ProblemRec& p = state.ProblemBank[n];
    // The texts as the student reads them, their markers filled.
    const std::string texts = FillMarkers(p.Situation, p) + " " + FillMarkers(p.Query, p);
    const std::vector<double> stated = NumbersIn(texts + " " + p.Data);
    std::istringstream given(p.Given.Trimmed());
    for (std::string topic, value; given >> topic >> value;) {
      const double v = testing::ReadNumber(value);
      // A share is given as a fraction but may be told as a percentage: .10 also passes when the
      // text says 10.
      const bool percentage = topic.starts_with("percent");
      EXPECT_TRUE(States(stated, v) || (percentage && States(stated, 100 * v)))
          << topic << " " << value;
      if (topic == "number" && !p.Data.empty()) EXPECT_EQ(v, DataTotal(p));
    }
    if (p.Data.empty()) continue;
    std::istringstream words(texts);
    std::string previous;
    // Moving word into previous is part of the loop header, so it also happens on each continue
    // below.
    for (std::string word; words >> word; previous = word) {
      if (std::ranges::find(counted, word) == counted.end()) continue;
      // Only a word holding exactly one number can be a count; "the students" or a range such as
      // 45-49 is passed over.
      if (NumbersIn(previous).size() != 1) continue;
      EXPECT_EQ(NumbersIn(previous)[0], DataTotal(p)) << previous << " " << word;
    }
  }
}

// Each question asks for what the tutor grades: a proportion (or a share, a probability), never
// a percentage; a problem that reads the normal curve says its scores are normal; a sum of squares
// is named as the squared deviations the tutor reads it as.
TEST_F(ProblemBankTest, QuestionsAskForWhatIsGraded) {
  for (int n = 1; n <= BuiltInProblemCount; ++n) {
    SCOPED_TRACE("problem " + std::to_string(n));
    const ProblemRec& p = state.ProblemBank[n];
    const std::string query = FillMarkers(p.Query, p);
    const std::string texts = FillMarkers(p.Situation, p) + " " + query;
    const std::string goal = p.Goal.Trimmed();
    const std::string given = p.Given.Trimmed();
    EXPECT_EQ(query.find("percentage"), std::string::npos) << query;
    EXPECT_EQ(query.find("percent "), std::string::npos) << query;
    if (goal.starts_with("percent")) {
      const bool asked = query.find("proportion") != std::string::npos ||
                         query.find("share") != std::string::npos ||
                         query.find("probability") != std::string::npos;
      EXPECT_TRUE(asked) << query;
    }
    if (goal.starts_with("percent") || given.find("percent") != std::string::npos) {
      EXPECT_NE(texts.find("normal"), std::string::npos) << texts;
    }
    if (given.find("sum-squares") != std::string::npos) {
      EXPECT_NE(texts.find("squared deviations"), std::string::npos) << texts;
    }
  }
}

// W in a pattern stands for any character in its place: MW finds the first M problem, W4 the first
// type ending in 4. Blanks around a pattern are ignored, and a pattern that is too short or has no
// match gives 0 without a dialog.
TEST_F(ProblemBankTest, FindProblem) {
  const struct {
    const char* pattern;
    int index;
  } cases[] = {{"P1", 17}, {"MW", 1}, {"W4", 4}, {" C1 ", 21}, {"T3", 27}, {"X9", 0}, {"", 0},
               {"D", 0},   {"CW", 21}, {"W3", 3}};
  for (const auto& c : cases) {
    state.CurProblem = 99;
    EXPECT_EQ(FindProblem(state, c.pattern, dialogs), c.index) << c.pattern;
    EXPECT_EQ(state.CurProblem, c.index) << c.pattern;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProblemBankTest, NeverFindsBeyondTheCount) {
  state.ProblemBank[21].ProbType = "XX";
  EXPECT_EQ(FindProblem(state, "C1", dialogs), 0);  // 39 and 40 are beyond ProblemCount
}

// WW could match any type, yet it finds nothing: it brings the message that no type is left and
// clears the current problem.
TEST_F(ProblemBankTest, AllTypesDone) {
  state.CurProblem = 5;
  EXPECT_EQ(FindProblem(state, "WW", dialogs), 0);
  EXPECT_EQ(state.CurProblem, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Text, "You have done all the types of the problems.");
  EXPECT_EQ(dialogs.shown[0].Icon, DialogIcon::None);
}

// The bank's types from problem a to b, as one text.
std::string Types(const TutorState& state, int a, int b) {
  std::string types;
  for (int n = a; n <= b; ++n) types += state.ProblemBank[n].ProbType.Trimmed() + " ";
  return types;
}

TEST_F(ProblemBankTest, TheTeachersChangesKeepTheBankInOrder) {
  ProblemRec extra = state.ProblemBank[1];
  extra.ProbType = "T2";
  EXPECT_TRUE(StoreProblem(state, 2, extra));
  EXPECT_EQ(Types(state, 1, 3), "M1 T2 M3 ");

  // The record passed in is itself a slot of the bank being shifted, and its type Z1 must still
  // land in slot 2.
  EXPECT_TRUE(InsertProblem(state, 2, state.ProblemBank[9]));
  EXPECT_EQ(state.ProblemCount, 39);
  EXPECT_EQ(Types(state, 1, 4), "M1 Z1 T2 M3 ");
  EXPECT_EQ(state.ProblemBank[39].ProbType.Trimmed(), "P1");  // the old 38

  state.CurProblem = 39;
  EXPECT_TRUE(DeleteProblem(state, 3));
  EXPECT_EQ(state.ProblemCount, 38);
  EXPECT_EQ(Types(state, 1, 3), "M1 Z1 M3 ");
  // Slot 3 lay before the current problem 39, so the current number drops by one to stay on the
  // same record.
  EXPECT_EQ(state.CurProblem, 38);
  EXPECT_TRUE(state.ProblemBank[39].ProbType.IsBlank());

  EXPECT_TRUE(AddProblem(state, extra));
  EXPECT_EQ(state.ProblemCount, 39);
  EXPECT_EQ(state.ProblemBank[39].ProbType.Trimmed(), "T2");
}

// The student stays on the same problem when problems before it come or go; when it goes itself,
// the one after it takes its place (the last one, when it was the last).
TEST_F(ProblemBankTest, TheCurrentProblemFollowsInsertionsAndDeletions) {
  const struct {
    const char* change;
    int at;
    int current;
    int after;
  } cases[] = {
      {"insert", 2, 17, 18}, {"insert", 17, 17, 18}, {"insert", 18, 17, 17},
      {"delete", 2, 17, 16}, {"delete", 17, 17, 17}, {"delete", 18, 17, 17},
      {"delete", 38, 38, 37}, {"delete", 1, 0, 0},
      {"insert", 2, VariantSlot, VariantSlot}, {"delete", 2, VariantSlot, VariantSlot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.change) + " " + std::to_string(c.at));
    InitProblemBank(state);
    state.CurProblem = c.current;
    // A copy, because the change shifts the records and a reference would show whatever moved into
    // that slot.
    const ProblemRec followed = state.ProblemBank[c.current];
    const bool insert = std::string(c.change) == "insert";
    ASSERT_TRUE(insert ? InsertProblem(state, c.at, state.ProblemBank[1]) : DeleteProblem(state, c.at));
    EXPECT_EQ(state.CurProblem, c.after);
    // Only when the current problem itself was deleted is there no old record to find again.
    if (c.at != c.current || insert) EXPECT_TRUE(state.ProblemBank[state.CurProblem] == followed);
  }
}

TEST_F(ProblemBankTest, ChangesThatCannotBeDoneChangeNothing) {
  const ProblemRec any = state.ProblemBank[1];
  EXPECT_FALSE(StoreProblem(state, 0, any));
  EXPECT_FALSE(StoreProblem(state, 39, any));  // beyond the problems in use
  // Insertion needs a position in use; growing the bank at its end is AddProblem's work.
  EXPECT_FALSE(InsertProblem(state, 39, any));
  EXPECT_FALSE(DeleteProblem(state, 0));
  while (state.ProblemCount < ProblemBankSize) ASSERT_TRUE(AddProblem(state, any));
  EXPECT_FALSE(AddProblem(state, any));
  EXPECT_FALSE(InsertProblem(state, 1, any));
  while (state.ProblemCount > 1) ASSERT_TRUE(DeleteProblem(state, 1));
  // The last remaining problem cannot be deleted, so deletions do not empty the bank.
  EXPECT_FALSE(DeleteProblem(state, 1));
  EXPECT_EQ(state.ProblemCount, 1);
  // The survivor is the last copy of problem 1 that the filling loop added, hence M1.
  EXPECT_EQ(state.ProblemBank[1].ProbType.Trimmed(), "M1");
}

}  // namespace
}  // namespace lumetra
