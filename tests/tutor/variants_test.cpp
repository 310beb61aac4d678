// Variants of a problem: new numbers that keep the texts true, solved and graded by the tutor.
#include "tutor/variants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/normal_table.h"
#include "core/problem_markers.h"
#include "core/shared_state.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "tests/support/fake_ports.h"
#include "tutor/diagnosis.h"
#include "tutor/evaluation.h"
#include "tutor/guidance.h"

namespace lumetra {
namespace {

// The Given text alternates names and values: "mean 50 sd 10" splits into names at even indexes
// and values at odd ones, so the loops below start at 1 and step by 2.
std::vector<std::string> Words(std::string_view text) { return SplitAtBlanks(text); }

// Counts the digits after the point: "12.50" has size 5 and its point at 2, so 5 - 2 - 1 = 2. A
// number without a point has 0.
int Decimals(const std::string& number) {
  const auto point = number.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The lowest and highest score of a problem's data (an interval with both its bounds).
struct Span {
  // The bounds start inverted so that the first value replaces both. With no data they stay
  // inverted, and no value lies within them.
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
};

// A type ending in 2 holds raw scores, so every word counts. In other types scores or intervals
// alternate with frequencies, and the step of 2 skips the frequencies.
Span DataSpan(const ProblemRec& problem) {
  const std::vector<std::string> data = Words(problem.Data);
  const bool raw = problem.ProbType.TrimmedView().ends_with('2');
  Span span;
  for (std::size_t i = 0; i < data.size(); i += raw ? 1 : 2) {
    // The search starts at index 1 so that a leading minus sign is not taken for the dash of an
    // interval. "10-19" splits into 10 and 19, while "-5" has no dash and serves as both bounds.
    const auto dash = data[i].find('-', 1);
    span.low = std::min(span.low, Val(data[i].substr(0, dash)));
    span.high = std::max(span.high, Val(dash == std::string::npos ? data[i] : data[i].substr(dash + 1)));
  }
  return span;
}

// A tutor state with its problem bank and normal table filled, and fake ports that record what is
// shown and supply the dialog answers.
struct Student {
  TutorState state;
  testing::FakePorts fake;

  Student() {
    InitProblemBank(state);
    InitNormalTable(state);
    // The fixed seed makes each new Student draw the same sequence, so a failure can be repeated.
    state.VariantRandom.seed(20261225);
  }

  // Shows problem n, then a variant of it, as the menu items do.
  void PractiseVariantOf(int n) {
    // The variant is made from the current problem, so problem n has to be shown first.
    ShowProblem(state, n, fake.ports.Situation);
    PracticeVariant(state, fake.ports);
  }
};

// Every built-in problem in use gets variants that pass the check, read true, and are graded
// right when the student enters the tutor's own solution.
TEST(VariantsTest, EveryBuiltInProblemGetsGradableVariants) {
  Student s;
  for (int n = 1; n <= s.state.ProblemCount; ++n) {
    SCOPED_TRACE("problem " + std::to_string(n));
    const ProblemRec& original = s.state.ProblemBank[n];
    ASSERT_TRUE(CanVary(original));
    for (int round = 0; round < 3; ++round) {
      // Boxes from earlier rounds must go, because the check at the end reads the first box shown.
      s.fake.dialogs.shown.clear();
      s.PractiseVariantOf(n);
      ASSERT_EQ(s.state.CurProblem, VariantSlot);
      ASSERT_EQ(s.state.VariantOf, n);
      // Each round overwrites this one slot, so the reference is good for the current round's
      // variant only.
      const ProblemRec& variant = s.state.ProblemBank[VariantSlot];
      EXPECT_TRUE(AcceptableVariant(variant));
      EXPECT_EQ(s.fake.situation.ItemNoLbl, "Variant of problem " + std::to_string(n));
      // Every given value is one the texts show.
      const std::string texts = s.fake.situation.SituationLbl + " " + s.fake.situation.QuestionLbl;
      EXPECT_EQ(texts.find('{'), std::string::npos) << texts;
      const std::vector<std::string> given = Words(variant.Given.TrimmedView());
      for (std::size_t i = 1; i < given.size(); i += 2) {
        // A value may stand in the texts as written or in its percent form. The second search
        // fills a percent marker for the same name and looks for that result.
        const bool shown = texts.find(given[i]) != std::string::npos ||
                           texts.find(FillMarkers("{" + given[i - 1] + "%}", variant)) !=
                               std::string::npos;
        EXPECT_TRUE(shown) << given[i - 1] << " " << given[i] << " in: " << texts;
      }
      s.fake.dialogs.answers = {DialogAnswer::No, DialogAnswer::No};
      // The tutor's own solution is handed back as the student's work, so solving and grading must
      // agree on the new numbers. The answers are queued beforehand because grading asks through
      // the dialogs.
      CheckWork(s.state, ShowSolution(s.state), s.fake.ports);
      ASSERT_FALSE(s.fake.dialogs.shown.empty())
          << ::testing::PrintToString(s.fake.response.Last().ExplainList) << " "
          << variant.Given.Trimmed() << " | " << variant.Data;
      EXPECT_EQ(s.fake.dialogs.shown.front().Text,
                "Congratulation! Do you want to try another problem?");
    }
  }
}

// Over many draws the numbers stay those a teacher would write.
TEST(VariantsTest, NumbersStayWithinPlausibleRanges) {
  Student s;
  // MakeVariant takes the generator as an argument, so this test draws from its own and leaves the
  // one in the state alone.
  std::mt19937 random(7);
  for (int n = 1; n <= s.state.ProblemCount; ++n) {
    const ProblemRec& original = s.state.ProblemBank[n];
    const std::vector<std::string> oldGiven = Words(original.Given.TrimmedView());
    const std::vector<std::string> oldData = Words(original.Data);
    const bool raw = original.ProbType.TrimmedView().ends_with('2');
    for (int draw = 0; draw < 20; ++draw) {
      SCOPED_TRACE("problem " + std::to_string(n) + " draw " + std::to_string(draw));
      const std::optional<ProblemRec> variant = MakeVariant(original, random);
      ASSERT_TRUE(variant.has_value());
      const std::vector<std::string> given = Words(variant->Given.TrimmedView());
      // The loop below indexes both lists by the same i, so a difference in size has to end the
      // test here.
      ASSERT_EQ(given.size(), oldGiven.size());
      const Span span = DataSpan(*variant);
      for (std::size_t i = 1; i < given.size(); i += 2) {
        EXPECT_EQ(given[i - 1], oldGiven[i - 1]);
        EXPECT_EQ(Decimals(given[i]), Decimals(oldGiven[i])) << given[i - 1] << " " << given[i];
        const double value = Val(given[i]);
        if (given[i - 1].starts_with("sd")) EXPECT_GT(value, 0);
        if (given[i - 1] == "number") EXPECT_EQ(value, std::round(value));
        // Problems without data are left out, since their span is still inverted and would fail
        // any score.
        if (given[i - 1].starts_with("score") && !oldData.empty()) {
          EXPECT_GE(value, span.low);
          EXPECT_LE(value, span.high);
        }
        // Where the data are listed, the stated number must equal the count they give, or the
        // problem would contradict itself.
        if (given[i - 1] == "number" && !oldData.empty()) EXPECT_EQ(value, DataCount(*variant));
      }
      const std::vector<std::string> data = Words(variant->Data);
      ASSERT_EQ(data.size(), oldData.size());
      for (std::size_t i = 0; i < data.size(); ++i) {
        // In a table the words at odd indexes are frequencies and those at even indexes the scores
        // or intervals; raw data have no frequencies.
        const bool frequency = !raw && i % 2 == 1;
        if (!raw && !frequency) {
          EXPECT_EQ(data[i], oldData[i]);  // the scores and intervals of a table stay
          continue;
        }
        EXPECT_EQ(Decimals(data[i]), Decimals(oldData[i]));
        // Compares whether each is above zero, not the values: an empty class stays empty and a
        // filled one stays filled.
        if (frequency) EXPECT_EQ(Val(data[i]) > 0, Val(oldData[i]) > 0) << data[i];
        EXPECT_GE(Val(data[i]), 0);
      }
    }
  }
}

// What a text allows stays so: problem 1's exam is scored from 0 to 100, so its mean stays
// inside; problem 5's scores count how often 3 of the others named each member, so they average
// 3 and lie between 0 and number - 1, which bounds the variance by (number - 4) * 3.
TEST(VariantsTest, VariantsStayInsideWhatTheirTextsAllow) {
  Student s;
  std::mt19937 random(11);
  for (int draw = 0; draw < 200; ++draw) {
    SCOPED_TRACE("draw " + std::to_string(draw));
    const std::optional<ProblemRec> exam = MakeVariant(s.state.ProblemBank[1], random);
    ASSERT_TRUE(exam.has_value());
    const std::vector<std::string> given = Words(exam->Given.TrimmedView());
    ASSERT_EQ(given[0], "number");
    ASSERT_EQ(given[2], "total-scores");
    const double mean = Val(given[3]) / Val(given[1]);
    EXPECT_GE(mean, 0) << exam->Given.Trimmed();
    EXPECT_LE(mean, 100) << exam->Given.Trimmed();

    const std::optional<ProblemRec> club = MakeVariant(s.state.ProblemBank[5], random);
    ASSERT_TRUE(club.has_value());
    const std::vector<std::string> counts = Words(club->Given.TrimmedView());
    ASSERT_EQ(counts[2], "sum-squares");
    const double number = Val(counts[1]);
    EXPECT_LE(Val(counts[3]) / number, (number - 4) * 3) << club->Given.Trimmed();
  }
}

// Both students start from the same seed, so their first draws match. The second draw of a moves
// its generator on, and its result must differ from the first draw that b still holds.
TEST(VariantsTest, TheSameSeedDrawsTheSameVariants) {
  Student a, b;
  a.PractiseVariantOf(17);
  b.PractiseVariantOf(17);
  EXPECT_EQ(a.state.ProblemBank[VariantSlot].Given, b.state.ProblemBank[VariantSlot].Given);
  a.PractiseVariantOf(17);
  EXPECT_NE(a.state.ProblemBank[VariantSlot].Given, b.state.ProblemBank[VariantSlot].Given);
}

// Both skills start at Start and must reach Applied through a variant alone, just as solving a
// built-in problem would record them.
TEST(VariantsTest, ASolvedVariantCountsForItsKind) {
  Student s;
  s.state.UserRec.PercentSkill = Start;
  s.state.UserRec.ValueForm = Start;
  s.PractiseVariantOf(17);
  const std::string type = s.state.ProblemBank[VariantSlot].ProbType.Trimmed();
  ASSERT_EQ(type, "P1");
  s.fake.dialogs.answers = {DialogAnswer::No, DialogAnswer::No};
  CheckWork(s.state, ShowSolution(s.state), s.fake.ports);
  EXPECT_EQ(s.state.UserRec.PercentSkill, Applied);
  EXPECT_EQ(s.state.UserRec.ValueForm, Applied);
  ASSERT_EQ(s.state.SolvedProblems.size(), 1u);
  // The record names the problem varied, 17, not the slot the variant occupies; the Variant flag
  // tells the two apart.
  EXPECT_EQ(s.state.SolvedProblems[0].Number, 17);
  EXPECT_TRUE(s.state.SolvedProblems[0].Variant);
  EXPECT_EQ(s.state.ActivityLog[s.state.ActivityCount].Detail.Trimmed(), "Variant 17");
  // Stepping on from a variant steps from the problem it varies.
  NextProblem(s.state, s.fake.ports);
  EXPECT_EQ(s.state.CurProblem, 18);
}

// The texts are replaced by ones with plain numbers in place of markers, so new numbers could not
// reach them. The refusal must leave both the current problem and the variant slot as they were.
TEST(VariantsTest, AProblemWithoutMarkersHasNoVariant) {
  Student s;
  ProblemRec plain = s.state.ProblemBank[17];
  plain.Situation = "The scores have a mean of 50 and a standard deviation of 10.";
  plain.Query = "What share scored above 60?";
  plain.Given = "mean 50 sd 10 score 60";
  // The altered copy goes into the bank because ShowProblem finds problems by number.
  s.state.ProblemBank[1] = plain;
  ShowProblem(s.state, 1, s.fake.ports.Situation);
  EXPECT_FALSE(CanVary(plain));
  EXPECT_NE(NoVariantReason(s.state), "");
  const std::string before = s.state.ProblemBank[VariantSlot].Given.Trimmed();
  PracticeVariant(s.state, s.fake.ports);
  EXPECT_EQ(s.state.CurProblem, 1);
  EXPECT_EQ(s.state.ProblemBank[VariantSlot].Given.Trimmed(), before);
}

// Only the mean moves (42.5 to 57.5), so the score 83 always lies more than 2.5 sd above it and
// the share above it below .01: the item is offered for no draw, and says why when the problem is
// shown, before the student asks.
TEST(VariantsTest, AProblemWhoseEveryDrawIsExtremeHasNoVariant) {
  Student s;
  ProblemRec extreme = s.state.ProblemBank[17];
  extreme.Situation = "The scores have a mean of {mean} and a standard deviation of 10.";
  extreme.Query = "What proportion scored above 83?";
  extreme.Given = "mean 50 sd 10 score 83";
  s.state.ProblemBank[1] = extreme;
  ShowProblem(s.state, 1, s.fake.ports.Situation);
  ASSERT_TRUE(CanVary(extreme));
  EXPECT_TRUE(s.state.VariantCheckDone);
  EXPECT_NE(NoVariantReason(s.state).find("extreme case"), std::string::npos);
  const std::mt19937 before = s.state.VariantRandom;
  PracticeVariant(s.state, s.fake.ports);
  EXPECT_TRUE(s.fake.dialogs.shown.empty());
  EXPECT_EQ(s.state.CurProblem, 1);
  EXPECT_EQ(s.state.VariantRandom, before);  // the run's own draws are untouched
  // The same problem with its score marked too has variants again.
  s.state.ProblemBank[1].Query = "What proportion scored above {score}?";
  EXPECT_EQ(NoVariantReason(s.state), "");
}

// Once every kind is done, a Yes to another problem offers the current one on new numbers.
TEST(VariantsTest, EveryKindDoneOffersAVariant) {
  Student s;
  // Each entry of StatusFields holds a pointer to a member of the user record, so the loop marks
  // every listed kind as done without naming it.
  for (const StatusField& status : StatusFields) s.state.UserRec.*status.Field = Applied;
  ShowProblem(s.state, 17, s.fake.ports.Situation);
  // One answer is enough for two boxes: the first only states something, and the Yes goes to the
  // question after it.
  s.fake.dialogs.answers = {DialogAnswer::Yes};
  SmartNext(s.state, s.fake.ports);
  ASSERT_EQ(s.fake.dialogs.shown.size(), 2u);
  EXPECT_EQ(s.fake.dialogs.shown[0].Text, "You have done all the types of the problems.");
  EXPECT_EQ(s.fake.dialogs.shown[1].Text, "Do you want to practise problem 17 again with new numbers?");
  EXPECT_EQ(s.state.CurProblem, VariantSlot);
  EXPECT_EQ(s.state.VariantOf, 17);
}

}  // namespace
}  // namespace lumetra
