/*
 * Holds the built-in problems and maintains the numbered bank in TutorState that InitProblemBank
 * copies them into. Problems sit without gaps in slots 1 to ProblemCount, and a CurProblem of 0
 * means that none is selected. FindProblem selects one by its code, while the store, add, insert
 * and delete functions edit the bank. A refused edit returns false before anything is changed.
 * Inserting and deleting shift the slots behind the place and move CurProblem along, so that the
 * selection follows its problem.
 */
#include "core/problem_bank.h"

#include <algorithm>
#include <array>

#include "core/phrasebook.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"

namespace lumetra {

namespace {

// The situation and the question are shown in the student's language ("ProblemText"); the bank
// and its files keep them in English.
struct BuiltInProblem {
  // The code that FindProblem matches, which may occur in several rows. In the rows below, digit 1
  // goes with no data, 2 with plain scores, 3 with pairs of value and frequency, and 4 with pairs
  // of interval and frequency.
  const char* ProbType;
  // Empty when the question alone states the case. Names in braces stand for values, so one text
  // can serve rows with different numbers.
  const char* Situation;
  const char* Query;
  // Blank-separated, and empty when Given holds all the figures. Pairs alternate: in "97 2 92 7"
  // the value 97 occurs twice and 92 seven times.
  const char* Data;
  // Names and values in turn, as in "mean 50 sd 10 score 60". A name in braces in a row's texts
  // needs its value here, except {count}, which no row gives. {percent-above%} belongs to
  // percent-above, which is kept as a proportion such as .10.
  const char* Given;
  // The quantity asked for, named as in Given: score is a given in Z1 and the goal in T1.
  const char* Goal;
};

// Situations shared by several problems.
constexpr const char* kMathClass =
    LUMETRA_TR_NOOP("ProblemText",
                    "There are {number} students in a mathematics class. Their mid-term exam is "
                    "scored from 0 to 100, and the total of their scores is {total-scores}.");
// The English wording is also what a translation is looked up by, so a changed word here shows in
// English until the catalogues have the new text.
constexpr const char* kFirstYearMarks =
    LUMETRA_TR_NOOP("ProblemText",
                    "A first-year class of {count} students took its first examinations. These "
                    "are the marks the students gained.");
constexpr const char* kGuessWho =
    LUMETRA_TR_NOOP("ProblemText",
                    "A \"guess who\" sociometric technique was used to assess positive peer "
                    "relationships in a sixth-grade class of {count} students.");
// C4 repeats this wording in its own row, with other data, so an edit here does not reach it.
constexpr const char* kEnglishTest =
    LUMETRA_TR_NOOP("ProblemText",
                    "{count} students of a middle school took an English achievement test at the "
                    "end of the semester. Their scores are grouped in intervals.");
// The rows with this text have no data to work out a mean or deviation from, so each must give
// both mean and sd.
constexpr const char* kEntranceExam =
    LUMETRA_TR_NOOP("ProblemText",
                    "Thousands of seniors took a college entrance examination. The scores have a "
                    "mean of {mean} and a standard deviation of {sd}, and they are assumed to be "
                    "normally distributed.");
constexpr const char* kQualificationTest =
    LUMETRA_TR_NOOP("ProblemText",
                    "The table is the frequency distribution of the scores of soldiers on an "
                    "office qualification test.");
constexpr const char* kAdmissionGrades =
    LUMETRA_TR_NOOP("ProblemText",
                    "A college proposes cut-off scores for admission. The table gives the "
                    "frequencies of the predicted first-year average grades of its applicants.");
// Asks for {number}, not {count}, so each row with this text gives number 8069, the sum of the
// frequencies in kRangeR.
constexpr const char* kMenHeights =
    LUMETRA_TR_NOOP("ProblemText",
                    "The heights in inches of {number} adult men born in one country in the "
                    "nineteenth century are shown in the table beside this text.");

constexpr const char* kScoresB = "217 216 215 214 219 210 227 259 263 200";
// The distribution of kRangeC with each interval replaced by its midpoint: 95-99 becomes 97. The
// frequencies add up to 75, the number that D3 gives.
constexpr const char* kFreqC = "97 2 92 7 87 13 82 15 77 10 72 8 67 6 62 9 57 3 52 2";
// The frequencies add up to 28, the number given in the rows with this data. With interval
// midpoints the scores total 2021, so the mean is 2021 / 28 = 72.18, and dividing the squared
// deviations by 28 leads to a standard deviation of 11.84. The first C1 row states these two
// figures as givens, so a change here has to be carried over there.
constexpr const char* kRangeD =
    "45-49 1 50-54 1 55-59 3 60-64 4 65-69 2 70-74 3 75-79 4 80-84 6 85-89 3 90-94 1";
// Runs from the highest interval down, while kRangeD runs upward, so a reader of this data cannot
// count on one order.
constexpr const char* kRangeC =
    "95-99 2 90-94 7 85-89 13 80-84 15 75-79 10 70-74 8 65-69 6 60-64 9 55-59 3 50-54 2";
// The rows with this data give no number; the total of 137 follows from the frequencies alone.
constexpr const char* kFreqQ = "1.8 9 1.9 12 2.0 22 2.1 17 2.2 27 2.3 18 2.4 15 2.5 7 2.6 6 2.7 4";
constexpr const char* kRangeR =
    "59-60 18 61-62 124 63-64 1659 65-66 2552 67-68 2297 69-70 1038 71-72 281 73-74 48 75-76 51 "
    "77-78 1";
constexpr const char* kScoresC = "54 38 27 38 52 58 42 46 26 24";

// A row's place fixes its number: kBank[0] becomes problem 1. Where a code occurs twice,
// FindProblem meets the earlier row first, so reordering changes what a code selects: T1 finds the
// question about the top .10, not the later one about .95. More rows than BuiltInProblemCount do
// not compile, and fewer would leave null pointers for InitProblemBank to copy from.
const std::array<BuiltInProblem, BuiltInProblemCount> kBank = {{
    {"M1", kMathClass,
     LUMETRA_TR_NOOP("ProblemText", "What is the mean of the exam?"),
     "", "number 12 total-scores 960", "mean"},
    {"M2", kFirstYearMarks,
     LUMETRA_TR_NOOP("ProblemText", "What is the average score of the class?"),
     kScoresB, "", "mean"},
    {"M3", kGuessWho,
     LUMETRA_TR_NOOP("ProblemText", "What is the mean of the raw scores with these frequencies?"),
     kFreqC, "", "mean"},
    {"M4", kEnglishTest,
     LUMETRA_TR_NOOP("ProblemText", "What is the average score in the test?"),
     kRangeD, "number 28", "mean"},
    {"D1",
     LUMETRA_TR_NOOP("ProblemText",
                     "Each of the {number} members of a club named the three persons who showed "
                     "the most leadership ability; a member's score is the number of times the "
                     "others named him or her. The sum of the squared deviations of the scores "
                     "from their mean is {sum-squares}."),
     LUMETRA_TR_NOOP("ProblemText", "What is the standard deviation of the scores?"),
     "", "number 20 sum-squares 180", "sd"},
    {"D2", kFirstYearMarks,
     LUMETRA_TR_NOOP("ProblemText", "What is the standard deviation of the marks of the class?"),
     kScoresB, "", "sd"},
    {"D3",
     LUMETRA_TR_NOOP("ProblemText",
                     "{count} students took a standardized reading test. Their grade-placement "
                     "scores are grouped in a distribution."),
     LUMETRA_TR_NOOP("ProblemText", "What is the standard deviation of the distribution?"),
     kFreqC, "number 75", "sd"},
    {"D4", kEnglishTest,
     LUMETRA_TR_NOOP("ProblemText", "What is the standard deviation of the scores in this test?"),
     kRangeD, "number 28", "sd"},
    {"Z1",
     LUMETRA_TR_NOOP("ProblemText",
                     "A distribution has a standard deviation of {sd} and a mean of {mean}."),
     LUMETRA_TR_NOOP("ProblemText", "What is the z-score of the score {score}?"),
     "", "mean 50 sd 10 score 60", "z-score"},
    {"Z2",
     LUMETRA_TR_NOOP("ProblemText",
                     "A store manager recorded how many units of a product were sold in each of "
                     "the last {count} weeks. The highest value is {score}."),
     LUMETRA_TR_NOOP("ProblemText", "What is the standard score of the highest value?"),
     "61 44 51 32 76 44 38 52 43 56", "score 76", "z-score"},
    {"Z3", kQualificationTest,
     LUMETRA_TR_NOOP("ProblemText", "A soldier scored {score} on the test. What is his z-score?"),
     "65 2 66 1 67 8 68 7 69 6 70 8 71 5 72 3 73 3 74 1", "score 72", "z-score"},
    {"Z4", kEnglishTest,
     LUMETRA_TR_NOOP("ProblemText",
                     "A student got {score} on the test. What is the student's z-score?"),
     kRangeD, "number 28 score 72", "z-score"},
    {"S1",
     LUMETRA_TR_NOOP("ProblemText",
                     "In a mid-term examination of a psychology course the class mean was {mean} "
                     "and the standard deviation was {sd}."),
     LUMETRA_TR_NOOP("ProblemText",
                     "A student scored {score}. What is the t-score (mean 50, standard deviation "
                     "10) of this exam score?"),
     "", "mean 163 sd 26 score 176 mean2 50 sd2 10", "t-score"},
    {"S2",
     LUMETRA_TR_NOOP("ProblemText",
                     "{count} third graders took a 100-item spelling test. These are their "
                     "numbers of correct answers."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the score on a scale with mean 100 and standard deviation 20 for "
                     "the raw score {score}?"),
     "20 20 22 25 30 30 31 37 38 53", "number 10 score 30 mean2 100 sd2 20", "t-score"},
    {"S4",
     LUMETRA_TR_NOOP("ProblemText",
                     "The table is the frequency distribution of the results of an introductory "
                     "psychology test."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the t-score (mean 50, standard deviation 10) of the score {score}?"),
     "0-9 0 10-19 1 20-29 5 30-39 3 40-49 9 50-59 12 60-69 20 70-79 16 80-89 3 90-100 1",
     "score 80 mean2 50 sd2 10", "t-score"},
    {"S4", kGuessWho,
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the score on a scale with mean 100 and standard deviation 20 for "
                     "the score {score}?"),
     kRangeC, "score 70 mean2 100 sd2 20", "t-score"},
    {"P1", kEntranceExam,
     LUMETRA_TR_NOOP("ProblemText", "What proportion of the seniors scored above {score}?"),
     "", "mean 50 sd 10 score 60", "percent-above"},
    {"P2",
     LUMETRA_TR_NOOP("ProblemText",
                     "{count} hospital patients were tested for blood sugar. These are their "
                     "results."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the percentile of the patient who scored {score}, as a proportion? "
                     "Take the results as normally distributed."),
     "87 67 78 68 84 68 80 74 85 73", "number 10 score 80", "percent-below"},
    {"P3",
     LUMETRA_TR_NOOP("ProblemText",
                     "A 10-question attitude inventory was given to {number} science majors."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the percentile rank of the attitude score {score}, as a proportion? "
                     "Take the scores as normally distributed."),
     "1 0 2 0 3 2 4 3 5 5 6 9 7 16 8 30 9 23 10 12", "number 100 score 7", "percent-below"},
    {"P4", kEnglishTest,
     LUMETRA_TR_NOOP("ProblemText",
                     "What proportion of the students scored above {score}? Take the scores as "
                     "normally distributed."),
     kRangeD, "number 28 score 70", "percent-above"},
    {"C1",
     LUMETRA_TR_NOOP("ProblemText",
                     "28 students of a middle school took an English achievement test at the end "
                     "of the semester, with mean = {mean} and sd = {sd}. The scores of this test "
                     "and of the math exam below are normally distributed."),
     LUMETRA_TR_NOOP("ProblemText",
                     "A student who scored {score} in this test also scored {score2} in a math "
                     "exam with mean {mean2} and standard deviation {sd2}. By how much do the "
                     "student's two percentile ranks differ, as a proportion?"),
     "", "mean 72.18 sd 11.84 score 67 score2 67 mean2 60 sd2 10", "percent-between"},
    {"C2",
     LUMETRA_TR_NOOP("ProblemText",
                     "These are the mid-term test scores of a class of {count} students."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the percentile equivalent of the score {score}, as a proportion? "
                     "Take the scores as normally distributed."),
     "76 85 82 82 92 75 60 78 72 90", "number 10 score 85", "percent-below"},
    {"C3", kAdmissionGrades,
     LUMETRA_TR_NOOP("ProblemText",
                     "What proportion of the applicants is predicted to get above {score}? Take "
                     "the grades as normally distributed."),
     kFreqQ, "score 2.0", "percent-above"},
    {"C4",
     LUMETRA_TR_NOOP("ProblemText",
                     "{count} students of a middle school took an English achievement test at the "
                     "end of the semester. Their scores are grouped in intervals."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the percentile equivalent of the score {score}, as a proportion? "
                     "Take the scores as normally distributed."),
     kRangeC, "score 67", "percent-below"},
    {"T1", kEntranceExam,
     LUMETRA_TR_NOOP("ProblemText",
                     "What score does a senior need to be in the top {percent-above%} %?"),
     "", "mean 50 sd 10 percent-above .10", "score"},
    {"T2",
     LUMETRA_TR_NOOP("ProblemText",
                     "{count} soldiers took an office qualification test. These are their scores."),
     LUMETRA_TR_NOOP("ProblemText", "What is the standard score of the score {score}?"),
     "87 71 77 69 76 68 79 66 85 73", "score 80", "z-score"},
    {"T3", kAdmissionGrades,
     LUMETRA_TR_NOOP("ProblemText",
                     "Which predicted grade has {percent-below%} % of the grades below it? Take "
                     "the grades as normally distributed."),
     kFreqQ, "percent-below .5", "score"},
    {"T4", kMenHeights,
     LUMETRA_TR_NOOP("ProblemText",
                     "How tall must a man be to be among the tallest {percent-above%} %? Take the "
                     "heights as normally distributed."),
     kRangeR, "number 8069 percent-above .10", "score"},
    {"T1", kEntranceExam,
     LUMETRA_TR_NOOP("ProblemText", "Which score has {percent-below%} % of the seniors below it?"),
     "", "mean 50 sd 10 percent-below .95", "score"},
    {"P1", kEntranceExam,
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the probability that a senior scored {score} or above?"),
     "", "mean 50 sd 10 score 67", "percent-above"},
    {"P1", kEntranceExam,
     LUMETRA_TR_NOOP("ProblemText", "What proportion of the seniors scored {score} or above?"),
     "", "mean 50 sd 10 score 67", "percent-above"},
    {"M4", kMenHeights,
     LUMETRA_TR_NOOP("ProblemText", "What is the average height of these men?"),
     kRangeR, "number 8069", "mean"},
    {"P4", kMenHeights,
     LUMETRA_TR_NOOP("ProblemText",
                     "What proportion of the men are taller than {score} inches? Take the heights "
                     "as normally distributed."),
     kRangeR, "number 8069 score 66", "percent-above"},
    {"M2", kGuessWho,
     LUMETRA_TR_NOOP("ProblemText",
                     "These are the scores of {count} students. What is the mean of the test?"),
     kScoresC, "", "mean"},
    {"M4", kGuessWho,
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the mean of the raw scores given as intervals with frequencies?"),
     kRangeC, "", "mean"},
    {"D2", "",
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the standard deviation of these {count} grade-placement scores of a "
                     "reading test?"),
     kScoresC, "", "sd"},
    {"D4", "",
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the standard deviation of these {count} grade-placement scores of a "
                     "reading test?"),
     kRangeC, "", "sd"},
    {"P1", "",
     LUMETRA_TR_NOOP("ProblemText",
                     "What is the percentile equivalent of {score}, as a proportion, when the "
                     "scores are normally distributed with mean = {mean} and sd = {sd}?"),
     "", "mean 163 sd 26 score 176", "percent-below"},
    {"C1",
     LUMETRA_TR_NOOP("ProblemText",
                     "The heights of adult women are normally distributed with a mean of about "
                     "{mean} inches and a standard deviation of about {sd} inches."),
     LUMETRA_TR_NOOP("ProblemText",
                     "What proportion of women have heights between {score} and {score2} inches?"),
     "", "mean 63 sd 2 score 61.5 score2 65.3", "percent-between"},
    {"C1",
     LUMETRA_TR_NOOP("ProblemText",
                     "The systolic blood pressure of one group should be {mean} with a standard "
                     "deviation of {sd}; that of another group {mean2} with a standard deviation "
                     "of {sd2}."),
     LUMETRA_TR_NOOP("ProblemText",
                     "One person of the first group has {score} and one of the second group "
                     "{score2}. Which is higher relative to its group?"),
     "", "mean 130 sd 10 score 142 mean2 140 sd2 12 score2 152", "which-larger"},
}};

}  // namespace

// Overwrites slots 1 to BuiltInProblemCount, whatever they held. CurProblem is left as it was, so
// after a refill the same number may stand for another problem.
void InitProblemBank(TutorState& state) {
  for (int i = 0; i < BuiltInProblemCount; ++i) {
    const BuiltInProblem& source = kBank[i];
    // Slot 0 is passed over, because FindProblem returns 0 for "no problem".
    ProblemRec& problem = state.ProblemBank[i + 1];
    problem.ProbType = source.ProbType;
    problem.Situation = source.Situation;
    problem.Query = source.Query;
    problem.Data = source.Data;
    problem.Given = source.Given;
    problem.Goal = source.Goal;
  }
  state.ProblemCount = 38;
}

// Returns the number of the first match, or 0 for none. CurProblem is set either way, so a failed
// search drops the earlier selection. A W as first or last character is a wildcard: in the
// built-in bank MW finds problem 1, the first type beginning with M, and W3 finds problem 3, the
// first ending in 3. Case counts, so m1 finds nothing there.
int FindProblem(TutorState& state, std::string_view pattern, UserDialogs& dialogs) {
  const std::string code = Trim(pattern);
  // front() and back() need at least one character, so an empty pattern is read as blanks. It then
  // takes the exact comparison below and matches a problem with a blank type, if there is one.
  const char left = code.empty() ? ' ' : code.front();
  const char right = code.empty() ? ' ' : code.back();
  int result = 0;
  // A single W is both the first and the last character, so it lands here just as WW does. The
  // result stays 0.
  if (left == 'W' && right == 'W') {
    dialogs.Inform(DialogIcon::None, "",
                   LUMETRA_TR("BankText", "You have done all the types of the problems."));
  } else {
    // The lowest number wins: the built-in bank has S4 at 15 and 16, and 15 is returned.
    for (int i = 1; i <= state.ProblemCount && result == 0; ++i) {
      const std::string type = state.ProblemBank[i].ProbType.Trimmed();
      // With a wildcard just one end character is compared and the middle is ignored, so MxW acts
      // like MW. The empty checks keep front() and back() off a blank type.
      const bool match = right == 'W'  ? (!type.empty() && type.front() == left)
                         : left == 'W' ? (!type.empty() && type.back() == right)
                                       : type == code;
      if (match) result = i;
    }
  }
  state.CurProblem = result;
  return result;
}

// A number other than VariantSlot is written out as it is, without a check that the bank holds
// such a problem.
std::string ProblemNumberText(const TutorState& state, int n) {
  if (n == VariantSlot) {
    // Fill gets a view of the temporary string from to_string, which lives until this statement
    // ends; by then Fill has copied it into its result.
    return Fill(LUMETRA_TR("BankText", "Variant of problem %1"), {std::to_string(state.VariantOf)});
  }
  return std::to_string(n);
}

namespace {

// The upper limit is the current count, not the capacity, so 0 and the free slots are outside.
// Inserting and deleting also test CurProblem with it, to leave a selection outside the bank
// alone.
bool InBank(const TutorState& state, int n) { return n >= 1 && n <= state.ProblemCount; }

}  // namespace

// Replaces a problem in place, so no other number, the count or the selection changes. The number
// just past the last is refused; AddProblem appends.
bool StoreProblem(TutorState& state, int n, const ProblemRec& problem) {
  if (!InBank(state, n)) return false;
  state.ProblemBank[n] = problem;
  return true;
}

bool AddProblem(TutorState& state, const ProblemRec& problem) {
  // A negative count is refused too, since the increment below would then write to slot 0 or
  // before the array. The highest number a problem can get is ProblemBankSize itself.
  if (state.ProblemCount < 0 || state.ProblemCount >= ProblemBankSize) return false;
  // The count goes up before the write: with 5 problems the new one lands in slot 6. Nothing
  // shifts, so problem may refer to a slot of this same bank.
  state.ProblemBank[++state.ProblemCount] = problem;
  return true;
}

// The problem is a copy: it may be one of the bank's own, which the shift moves.
bool InsertProblem(TutorState& state, int n, ProblemRec problem) {
  // The new problem takes the number of an existing one, so this cannot append. The capacity check
  // leaves slot ProblemCount + 1 free for the shift.
  if (!InBank(state, n) || state.ProblemCount >= ProblemBankSize) return false;
  auto* const at = state.ProblemBank.begin() + n;
  // Moves from the last slot down, since going upward would overwrite a problem before it had
  // moved. With 5 problems and n = 3, slots 5, 4 and 3 go to 6, 5 and 4, and slot 3 is then free
  // for the new one.
  std::move_backward(at, state.ProblemBank.begin() + state.ProblemCount + 1,
                     state.ProblemBank.begin() + state.ProblemCount + 2);
  *at = std::move(problem);
  // A selection at n also steps up, because its problem now stands at n + 1; the inserted one is
  // not selected. This runs before the count grows, so InBank still judges CurProblem by the old
  // numbering.
  if (state.CurProblem >= n && InBank(state, state.CurProblem)) ++state.CurProblem;
  ++state.ProblemCount;
  return true;
}

// Closes the gap by moving the later problems down one number. The last remaining problem cannot
// be deleted.
bool DeleteProblem(TutorState& state, int n) {
  if (!InBank(state, n) || state.ProblemCount <= 1) return false;
  // Taken before the count drops: with 5 problems and number 5 selected, InBank would answer false
  // afterwards and the selection would not be corrected.
  const bool follows = InBank(state, state.CurProblem);  // not a variant, which is a copy
  auto* const end = state.ProblemBank.begin() + state.ProblemCount + 1;
  // Moves upward from n + 1, so each target slot has already been vacated. With 5 problems and n =
  // 2, slots 3, 4 and 5 go to 2, 3 and 4, and slot 5 is then blanked. For the last problem the
  // range is empty and just the blanking remains.
  std::move(state.ProblemBank.begin() + n + 1, end, state.ProblemBank.begin() + n);
  *(end - 1) = ProblemRec{};
  --state.ProblemCount;
  // A selection behind n follows its problem down. One at n keeps its number and so passes to the
  // problem that moved into the place.
  if (follows && state.CurProblem > n) --state.CurProblem;
  // Matters when the selected problem was the last and is the one deleted: with 5 problems and n =
  // 5 the count is now 4, so CurProblem goes from 5 to 4. It needs the lowered count, so it must
  // follow the decrement.
  if (follows && state.CurProblem > state.ProblemCount) state.CurProblem = state.ProblemCount;
  return true;
}

}  // namespace lumetra
