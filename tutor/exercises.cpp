/*
 * Keeps the probing exercises in a constant table and supplies the steps for showing and marking
 * them. ExerciseProblem turns a row into a problem record, whose Query and Data remain flat token
 * strings until TokenPairs cuts them into pairs. The name and value of an answer pair then suit
 * ExerciseVerdict, which compares numbers and words the result through ShownExerciseName. Names
 * stay in their source form up to that last step, because they are also the lookup texts for
 * translation. No state is kept between calls.
 */
#include "tutor/exercises.h"

#include <algorithm>
#include <array>

#include "core/phrasebook.h"
#include "core/text.h"

namespace lumetra {

namespace {

struct ExerciseRow {
  std::string_view Kind;
  std::string_view Text;
  std::string_view Table;
  // Names and values alternate, separated by blanks, so a name needs underscores: a blank inside
  // one would shift every later pair.
  std::string_view Key;
};

// The first pair is the heading; ten pairs of student number and score follow. The scores add up
// to 78, so a change here also changes the keys of both exercises that share the table.
constexpr std::string_view ScoreTable =
    "Student Score 1 2 2 14 3 6 4 8 5 3 6 5 7 12 8 10 9 11 10 7";

// Keys hold rounded results, and the variance divides by the number of scores: 139.6 / 10 = 13.96,
// whose root is entered as 3.74.
constexpr std::array<ExerciseRow, ExerciseCount> Exercises = {{
    {"1",
     LUMETRA_TR_NOOP("ExerciseText",
                     "In a sixth-grade class of 10 students, a 'guest who' sociometric technique "
                     "was administrated to assess the degress of positive peer relationships for "
                     "each student. The scores were as follows. What is the mean of the score?"),
     ScoreTable, "Tota_Score 78 Number 10 Mean 7.8"},
    {"1",
     LUMETRA_TR_NOOP("ExerciseText",
                     "Find the mean, the sum of sqared deviation, the variance and the standard "
                     "deviation for the following grade-placement scores for a standard reading "
                     "test. "),
     ScoreTable, "Mean 7.8 Sum_of_Squared 139.6 Variance 13.96 Standard_Deviation 3.74"},
    {"2",
     LUMETRA_TR_NOOP("ExerciseText",
                     "In a normal distribution for which the mean is 30.1 and standard deviation "
                     "is 2.15. What is the z-score if X = 34.4?"),
     "", "Mean 30.1 Standard_Deviation 2.15 Score 34.4 Z_Score 2"},
    {"2",
     LUMETRA_TR_NOOP("ExerciseText",
                     "For a normal distribution with a mean 38.7, standard deviation 9.1, "
                     "estimate the probability that a value will fall below 29.6."),
     "", "Mean 38.7 Standard_Deviation 9.1 Score 29.6 Percent_Below .16"},
    {"2",
     LUMETRA_TR_NOOP("ExerciseText",
                     "A normal distribution has a mean of 133 with a standard deviation of 20. "
                     "Determine a number such that 84 % of all scores will fall below that score."),
     "", "Mean 133 Standard_Deviation 20 Percent_Below .84 Z_Score 1 Score 153"},
    {"2",
     LUMETRA_TR_NOOP("ExerciseText",
                     "Find the area under the normal curve between z = -1.34 and z = 0.84."),
     "", "Z_Score1 -1.34 Z_Score2 .84 Percent_Below1 .09 Percent_Below2 .80 Percent_Between .71"},
}};

// The answer keys' attribute names and the score table's headings, as the exercise window shows
// them in the student's language.
[[maybe_unused]] constexpr std::array kShownNames = {
    LUMETRA_TR_NOOP("ExerciseText", "Student"),
    LUMETRA_TR_NOOP("ExerciseText", "Score"),
    LUMETRA_TR_NOOP("ExerciseText", "Tota_Score"),
    LUMETRA_TR_NOOP("ExerciseText", "Number"),
    LUMETRA_TR_NOOP("ExerciseText", "Mean"),
    LUMETRA_TR_NOOP("ExerciseText", "Variance"),
    LUMETRA_TR_NOOP("ExerciseText", "Sum_of_Squared"),
    LUMETRA_TR_NOOP("ExerciseText", "Standard_Deviation"),
    LUMETRA_TR_NOOP("ExerciseText", "Z_Score"),
    LUMETRA_TR_NOOP("ExerciseText", "Z_Score1"),
    LUMETRA_TR_NOOP("ExerciseText", "Z_Score2"),
    LUMETRA_TR_NOOP("ExerciseText", "Percent_Below"),
    LUMETRA_TR_NOOP("ExerciseText", "Percent_Below1"),
    LUMETRA_TR_NOOP("ExerciseText", "Percent_Below2"),
    LUMETRA_TR_NOOP("ExerciseText", "Percent_Between")};

}  // namespace

std::string ShownExerciseName(std::string_view name) {
  return Translated("ExerciseText", Trim(name));
}

ProblemRec ExerciseProblem(int exerciseNo) {
  const bool known = exerciseNo >= 1 && exerciseNo <= ExerciseCount;
  // Exercise 3 reads index 2; 0 or 7 falls back to index 0, so the index stays within the array.
  const ExerciseRow& row = Exercises[known ? exerciseNo - 1 : 0];
  ProblemRec exercise;
  exercise.ProbType = row.Kind;
  // Only the situation is translated here; table and key keep their source names for
  // ShownExerciseName.
  exercise.Situation = Translated("ExerciseText", row.Text);
  exercise.Query = row.Table;
  exercise.Data = row.Key;
  return exercise;
}

std::vector<std::pair<std::string, std::string>> TokenPairs(std::string_view text) {
  const std::vector<std::string> tokens = SplitAtBlanks(text);
  std::vector<std::pair<std::string, std::string>> pairs;
  // Pairing goes by position alone: "Mean 7.8 Number" gives (Mean, 7.8) and (Number, "").
  for (std::size_t i = 0; i < tokens.size(); i += 2) {
    pairs.emplace_back(tokens[i], i + 1 < tokens.size() ? tokens[i + 1] : std::string());
  }
  return pairs;
}

std::string ExerciseVerdict(std::string_view name, std::string_view expected,
                            std::string_view given) {
  // The comparison has no tolerance for rounding: against a key of 3.74, an entry of 3.736 is
  // wrong, while 3.740 is right.
  const bool right = Val(expected) == Val(given);
  return right ? Fill(LUMETRA_TR("ExerciseText", "%1 is Right."), {ShownExerciseName(name)})
               : Fill(LUMETRA_TR("ExerciseText", "%1 is Wrong."), {ShownExerciseName(name)});
}

}  // namespace lumetra
