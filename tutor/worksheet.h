#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra {

class RecordSnapshot;

struct TutorState;

// A worksheet for a class: every student gets the chosen problems of the bank with numbers of
// their own, and the teacher one key with the tutor's solution of each student's numbers. This is
// the plan of it, page layout aside: which numbers each student gets and what the key says.

// One value of the key: a topic and its value as the tutor shows it.
struct KeyValue {
  std::string Topic;
  std::string Value;
};

// One problem as one student gets it.
struct SheetProblem {
  int Number = 0;        // the problem's number in the bank
  std::string ProbType;  // "P1"
  bool Varied = false;   // numbers of the student's own; a problem without markers stays as it is
  std::string Situation; // the texts with their markers filled
  std::string Question;
  // The data as the situation window shows it: raw scores as one text (data form 2), or the
  // score (or interval) and frequency pairs (forms 3 and 4).
  std::string Scores;
  std::vector<std::pair<std::string, std::string>> Pairs;
  // The tutor's solution of the student's numbers: the givens, what a careful student works out
  // on the way (totals, mean, sd, z, area), in the order it is worked out, and the answer.
  std::vector<KeyValue> Givens;
  std::vector<KeyValue> Worked;
  KeyValue Answer;
};

struct StudentSheet {
  std::string Name;
  std::vector<SheetProblem> Problems;
};

// What the teacher chose.
struct WorksheetChoice {
  std::vector<int> Problems;          // bank numbers, in the order they appear on the sheets
  std::vector<std::string> Students;  // the names, in the order of the sheets
  std::uint32_t Seed = 0;
  std::string Title;
  std::string Date;  // as it is printed on every sheet
};

struct WorksheetPlan {
  std::string Title;
  std::string Date;
  std::uint32_t Seed = 0;
  std::vector<StudentSheet> Sheets;
  // Why there is no plan, as a sentence for the teacher; empty when the plan is made.
  std::string Error;

  bool Ok() const { return Error.empty(); }
};

// The most students one worksheet takes: far more than a class, few enough that the file stays
// quick to write and to print.
constexpr std::size_t MostWorksheetStudents = 1000;

// The sheets and the key of the choice from the bank in use (1 to ProblemCount). A student's
// numbers for a problem depend only on the seed, the student's name and the problem's number, so
// the same three always give the same numbers, whoever else is on the list. Refused, with the
// reason, when no problem or student is chosen, a number is not in the bank, or a problem has no
// variant the tutor can solve for some student.
WorksheetPlan PlanWorksheet(const TutorState& state, const WorksheetChoice& choice);

// Problem numbers as a teacher types them: "17,25,28", "17 25 28", ranges "17-20"; repeats are
// dropped, the order kept. None, with why, for anything else.
std::optional<std::vector<int>> ReadProblemNumbers(std::string_view text, std::string& why);

// Names one a line, as typed, pasted or read from a file: blanks, tabs and a carriage return
// around a name dropped, empty lines and repeats skipped, a UTF-8 byte order mark ignored.
std::vector<std::string> ReadNameList(std::string_view text);

// The names of the class in a record file: every student's record in file order (a teacher's
// record is none), each name once, without the one given (the signed-in teacher, or none).
std::vector<std::string> ClassNames(const RecordSnapshot& records, std::string_view without = {});

}  // namespace lumetra
