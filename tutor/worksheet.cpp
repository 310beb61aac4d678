/*
 * Turns a choice of problems and students into one sheet per student with its answers, and reads
 * the typed lists such a choice is made from. PlanWorksheet checks the choice first, because the
 * later steps index the bank without a bounds check of their own. Problems that cannot vary are
 * then solved once and share that solution across the sheets, while the others are drawn and
 * solved anew for each student. The first failure ends the whole plan: its reason passes up
 * through the why string into the plan's Error.
 */
#include "tutor/worksheet.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/phrasebook.h"
#include "core/problem_markers.h"
#include "core/record_snapshot.h"
#include "core/text.h"
#include "core/tutor_state.h"
#include "tutor/solvable_problem.h"
#include "tutor/variants.h"

namespace lumetra {

namespace {

// ---- Each student's own numbers ----

// FNV-1a over the bytes: the same on every machine and in every run, unlike std::hash.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
  // Read as unsigned char: where plain char is signed, a byte above 127 in an accented name would
  // set the upper bits of the hash and give other numbers on that machine.
  for (const unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The draws of one student's variant of one problem: from the seed, the name and the number
// alone, each ended by a byte no name holds, so that "Ann" with 17 and "Ann1" with 7 differ.
std::mt19937 StudentRandom(std::uint32_t seed, std::string_view name, int number) {
  // Any change to this key, even to its separators, gives every student new numbers, so sheets
  // already printed could no longer be made again from their seed.
  std::string key = std::to_string(seed);
  key += '\0';
  key += name;
  key += '\0';
  key += std::to_string(number);
  const std::uint64_t hash = Fnv1a(key);
  // seed_seq takes 32-bit words, so the hash goes in as its low and high halves and no bit of it
  // is lost.
  std::seed_seq sequence{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(hash >> 32)};
  return std::mt19937(sequence);
}

// ---- What the sheet and the key show of one problem ----

void ReadDataForm(const ProblemRec& problem, SheetProblem& sheet) {
  // The last character of the type decides how the data is read: "P1" ends in 1 and leaves Scores
  // and Pairs empty. An empty type counts as a blank and is read as pairs.
  const std::string type = problem.ProbType.Trimmed();
  const char form = type.empty() ? ' ' : type.back();
  if (form == '1') return;
  if (form == '2') {
    sheet.Scores = Trim(problem.Data);
    return;
  }
  const std::vector<std::string> words = SplitAtBlanks(problem.Data);
  // Words alternate between score and frequency: "10 3 12 5" gives (10, 3) and (12, 5). A last
  // word without a partner is kept with an empty frequency.
  for (std::size_t i = 0; i < words.size(); i += 2) {
    sheet.Pairs.emplace_back(words[i], i + 1 < words.size() ? words[i + 1] : std::string());
  }
}

// A given reads as the problem writes it ("10.80", ".10"), so the key matches the sheet; what the
// tutor works out reads as the tutor shows it.
void ReadKey(const ProblemRec& problem, const std::vector<TopicEntry>& solution, SheetProblem& sheet) {
  for (const TopicEntry& entry : solution) {
    const std::string topic = entry.Topic.Trimmed();
    const std::string written = GivenValueText(problem.Given.TrimmedView(), topic);
    KeyValue value{topic, written.empty() ? Trim(ShownValue(entry.Routes.Table)) : written};
    // Entries keep the order of the table. One with a role other than these three is left out of
    // the key, and if there were several goals the last would stand.
    const std::string_view role = entry.Role.TrimmedView();
    if (role == "given") sheet.Givens.push_back(std::move(value));
    else if (role == "calc") sheet.Worked.push_back(std::move(value));
    else if (role == "goal") sheet.Answer = std::move(value);
  }
}

// The problem passed in must be the one that was solved, the variant when varied is true, since
// the texts, the data and the key's written givens are all read from it.
SheetProblem Sheet(int number, const ProblemRec& problem, bool varied,
                   const std::vector<TopicEntry>& solution) {
  SheetProblem sheet;
  sheet.Number = number;
  sheet.ProbType = problem.ProbType.Trimmed();
  sheet.Varied = varied;
  sheet.Situation = ShownProblemText(problem.Situation, problem);
  sheet.Question = ShownProblemText(problem.Query, problem);
  ReadDataForm(problem, sheet);
  ReadKey(problem, solution, sheet);
  return sheet;
}

// ---- The plan ----

WorksheetPlan Refused(std::string why) {
  // The reason must not be empty: Ok() takes an empty Error for success, and this plan has no
  // sheets.
  WorksheetPlan plan;
  plan.Error = std::move(why);
  return plan;
}

// Gives the first fault found, or nothing when the choice can be planned.
std::optional<std::string> ChoiceFault(const TutorState& state, const WorksheetChoice& choice) {
  if (choice.Problems.empty()) return LUMETRA_TR("WorksheetText", "Choose at least one problem.");
  for (const int n : choice.Problems) {
    // Bank numbers start at 1, and SolveFixedProblems and SheetOf use them as indexes as they are.
    if (n < 1 || n > state.ProblemCount) {
      return Fill(LUMETRA_TR("WorksheetText", "There is no problem %1: the bank holds problems 1 to %2."),
                  {std::to_string(n), std::to_string(state.ProblemCount)});
    }
  }
  if (choice.Students.empty()) return LUMETRA_TR("WorksheetText", "Name at least one student.");
  if (choice.Students.size() > MostWorksheetStudents) {
    return Fill(LUMETRA_TR("WorksheetText", "A worksheet takes at most %1 students; there are %2."),
                {std::to_string(MostWorksheetStudents), std::to_string(choice.Students.size())});
  }
  return std::nullopt;
}

// A problem that the texts let keep its numbers is the same for every student: solved once.
struct FixedProblem {
  int Number = 0;
  std::vector<TopicEntry> Solution;
};

// The problems without markers, solved; none, with why, when the tutor cannot solve one.
std::optional<std::vector<FixedProblem>> SolveFixedProblems(const TutorState& state, const std::vector<int>& problems,
                                                            std::string& why) {
  std::vector<FixedProblem> fixed;
  for (const int n : problems) {
    const ProblemRec& problem = state.ProblemBank[n];
    // Left out of the result on purpose: SheetOf draws a variant for exactly those numbers it does
    // not find here.
    if (CanVary(problem)) continue;
    const std::optional<std::string> unsolvable = UnsolvableReason(problem);
    // A problem with a known reason is not solved at all. When solving yields nothing without such
    // a reason, the general sentence below fills the gap.
    const auto solution = unsolvable ? std::nullopt : SolveAlone(problem);
    if (!solution) {
      why = Fill(LUMETRA_TR("WorksheetText", "The tutor cannot solve problem %1: %2"),
                 {std::to_string(n),
                  unsolvable.value_or(LUMETRA_TR("WorksheetText", "it cannot be solved on its own."))});
      return std::nullopt;
    }
    fixed.push_back({n, *solution});
  }
  return fixed;
}

// One student's sheet: each problem on the student's own numbers, or as the bank holds it; none,
// with why, when no variant of a problem can be made for the student.
std::optional<StudentSheet> SheetOf(const TutorState& state, const WorksheetChoice& choice, const std::string& name,
                                    const std::vector<FixedProblem>& fixed, std::string& why) {
  StudentSheet student{name, {}};
  for (const int n : choice.Problems) {
    const ProblemRec& original = state.ProblemBank[n];
    const auto same = std::find_if(fixed.begin(), fixed.end(), [n](const FixedProblem& f) { return f.Number == n; });
    if (same != fixed.end()) {
      student.Problems.push_back(Sheet(n, original, false, same->Solution));
      continue;
    }
    // A new generator for each problem, so that the draws one problem uses up cannot shift the
    // next one's numbers. Adding, removing or reordering problems leaves the others as they were.
    std::mt19937 random = StudentRandom(choice.Seed, name, n);
    const std::optional<ProblemRec> variant = MakeVariant(original, random);
    // MakeVariant returns the problem without its solution, so it is solved here for the key.
    // Having no variant and having no solution end in the same refusal.
    const auto solution = variant ? SolveAlone(*variant) : std::nullopt;
    if (!solution) {
      why = Fill(LUMETRA_TR("WorksheetText",
                            "No variant of problem %1 could be made for %2. Choose another problem, or another seed."),
                 {std::to_string(n), name});
      return std::nullopt;
    }
    student.Problems.push_back(Sheet(n, *variant, true, *solution));
  }
  return student;
}

}  // namespace

WorksheetPlan PlanWorksheet(const TutorState& state, const WorksheetChoice& choice) {
  if (const auto fault = ChoiceFault(state, choice)) return Refused(*fault);
  std::string why;
  const std::optional<std::vector<FixedProblem>> fixed = SolveFixedProblems(state, choice.Problems, why);
  if (!fixed) return Refused(why);
  WorksheetPlan plan;
  plan.Title = choice.Title;
  plan.Date = choice.Date;
  plan.Seed = choice.Seed;
  // A name listed twice would get two identical sheets, since seed, name and number are the same.
  // One student without a variant discards the sheets already built.
  for (const std::string& name : choice.Students) {
    std::optional<StudentSheet> sheet = SheetOf(state, choice, name, *fixed, why);
    if (!sheet) return Refused(why);
    plan.Sheets.push_back(std::move(*sheet));
  }
  return plan;
}

// Text without any words gives an empty list, not a failure; ChoiceFault is what refuses an empty
// choice. Whether a number is in the bank is also left to it, so "0" passes here.
std::optional<std::vector<int>> ReadProblemNumbers(std::string_view text, std::string& why) {
  std::string spaced(text);
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::replace(spaced.begin(), spaced.end(), '\t', ' ');
  std::vector<int> numbers;
  const auto add = [&numbers](int n) {
    // The first appearance keeps its place: "20 17-21" gives 20, 17, 18, 19, 21.
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  };
  // A whole number of at most four digits; anything else is no problem number.
  const auto number = [](std::string_view word, int& n) {
    // from_chars alone would accept "-5" and would stop at the letter in "12a"; the tests below
    // reject both. It may already have set n by then, so n counts only when the result is true.
    // Four digits also bound a range to 10000 numbers.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    return !word.empty() && word.size() <= 4 && word.find_first_not_of("0123456789") == std::string_view::npos &&
           error == std::errc() && end == word.data() + word.size();
  };
  for (const std::string& word : SplitAtBlanks(spaced)) {
    // The search starts at the second character, so a leading dash is not taken for a range. In
    // "17 - 20" the dash is a word of its own and is refused.
    const auto dash = word.find('-', 1);
    int first = 0;
    int last = 0;
    // The dash is tested first because both substr calls depend on it. A backward range such as
    // "20-17" fails here and then fails as a single number too, so it ends in the error.
    const bool range = dash != std::string::npos && number(std::string_view(word).substr(0, dash), first) &&
                       number(std::string_view(word).substr(dash + 1), last) && first <= last;
    if (range) {
      for (int n = first; n <= last; ++n) add(n);
    } else if (number(word, first)) {
      add(first);
    } else {
      why = "\"" + word + "\" is not a problem number: give numbers such as 17,25,28 or 17-20.";
      return std::nullopt;
    }
  }
  return numbers;
}

std::vector<std::string> ReadNameList(std::string_view text) {
  // Left in place, the mark would become part of the first name, and that student would draw
  // different numbers.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> names;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    // A character to keep was found above, so the backward search finds one too. For "  Ann \r"
    // first is 2 and the last is 4, which gives a length of 3.
    line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    // Names are compared byte by byte, so "Ann" and "ann" both stay.
    if (std::find(names.begin(), names.end(), line) == names.end()) names.emplace_back(line);
  }
  return names;
}

std::vector<std::string> ClassNames(const RecordSnapshot& records, std::string_view without) {
  std::string list;
  for (const int student : records.Students()) {
    const UserRecord record = records.Record(student);
    // With no name to leave out the test is skipped, so nobody is dropped by a comparison with an
    // empty name.
    if (!without.empty() && HoldsName(record, without)) continue;
    list += RecordName(record) + "\n";
  }
  // Passing through ReadNameList trims and drops repeats just as for typed names, so a student
  // gets the same numbers either way.
  return ReadNameList(list);
}

}  // namespace lumetra
