/*
 * Checks the markers in a problem's texts, names in braces that stand for the problem's own
 * values. FillMarkers replaces them with a given value, a percentage or the count of scores in the
 * data; HasMarkers and MarksTopic tell whether the texts name a value that the problem gives.
 */
#include "core/problem_markers.h"

#include <gtest/gtest.h>

#include "core/problem_bank.h"

namespace lumetra {
namespace {

ProblemRec Problem(const char* type, const char* data, const char* given) {
  ProblemRec problem;
  problem.ProbType = type;
  problem.Data = data;
  problem.Given = given;
  return problem;
}

TEST(ProblemMarkersTest, FillsGivensPercentagesAndCounts) {
  const ProblemRec p1 = Problem("T1", "", "mean 50 sd 10.5 percent-above .10");
  const ProblemRec d3 = Problem("D3", "97 2 92 7 87 13", "number 22");
  const ProblemRec m2 = Problem("M2", "20 22 25", "");
  struct Case {
    // A reference, so the records above must outlive the table.
    const ProblemRec& problem;
    const char* text;
    const char* filled;
  };
  // A percent sign inside the braces multiplies by 100, so .10 becomes 10. For score and frequency
  // pairs, count sums the frequencies, 2 + 7 + 13 = 22; for bare scores it counts them.
  const Case cases[] = {
      {p1, "A mean of {mean} and an sd of {sd}.", "A mean of 50 and an sd of 10.5."},
      {p1, "Who is in the top {percent-above%} %?", "Who is in the top 10 %?"},
      {p1, "{mean}{sd}", "5010.5"},
      // What names nothing of the problem stays as written, and so does an open brace.
      {p1, "{score} and {count} and {} and {mean", "{score} and {count} and {} and {mean"},
      {p1, "No marker at all.", "No marker at all."},
      {d3, "{count} students, number {number}.", "22 students, number 22."},
      {m2, "These are the marks of the {count} students.", "These are the marks of the 3 students."},
  };
  for (const Case& c : cases) EXPECT_EQ(FillMarkers(c.text, c.problem), c.filled) << c.text;
}

TEST(ProblemMarkersTest, KnowsWhichGivensTheTextsName) {
  ProblemRec problem = Problem("P1", "", "mean 50 sd 10 score 60");
  problem.Situation = "A mean of {mean} and an sd of {sd}.";
  problem.Query = "Who scored above {score}? {mean2} is not given.";
  EXPECT_TRUE(HasMarkers(problem));
  EXPECT_TRUE(MarksTopic(problem, "score"));
  EXPECT_TRUE(MarksTopic(problem, "mean"));
  EXPECT_FALSE(MarksTopic(problem, "mean2"));
  problem.Situation = "A mean of 50 and an sd of 10.";
  problem.Query = "Who scored above {score2}?";
  // score2 is marked but not given, and it must not pass for score, which is.
  EXPECT_FALSE(HasMarkers(problem));
}

}  // namespace
}  // namespace lumetra
