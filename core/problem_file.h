#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem_bank.h"

namespace lumetra {

struct TutorState;

// A problem file: UTF-8 text, one field a line. The first line names the format and its version;
// each problem follows as six lines "type ...", "situation ...", "query ...", "data ...",
// "given ...", "goal ..." (blank lines may stand between problems); the last line is "end".
// Backslash, line breaks and other control characters inside a field are written as "\\", "\n",
// "\r", "\t" or "\xHH".
inline constexpr std::string_view ProblemFileHeader = "Lumetra problems, version 1";
// The largest file the program reads: far more than 50 problems of the longest texts need.
constexpr std::size_t ProblemFileLimit = 4 * 1024 * 1024;

// What reading or writing a problem file came to: the problems read, or why it failed and, for
// a fault inside the file, its line (from 1; 0 when the fault has no line).
struct ProblemFileResult {
  std::vector<ProblemRec> Problems;
  // The line each problem starts on (its "type" line), in the order of Problems.
  std::vector<int> ProblemLines;
  int Line = 0;
  std::string Error;

  bool Ok() const { return Error.empty(); }
};

// The problem file text of the bank's problems in use (1 to ProblemCount).
std::string ProblemFileText(const TutorState& state);
// Reads problem file text: the form of every problem checked as the editor checks it (the
// tutor's solving check is tutor/solvable_problem.h). Any fault refuses the whole text.
ProblemFileResult ParseProblemFile(std::string_view text);

// Reads the file at path whole; nothing of a file that fails is kept. Only a regular file is
// read, and opening never waits (a FIFO is refused at once).
ProblemFileResult ReadProblemFile(const std::string& path);
// Why a bank must not be written at path, as a sentence that says what the file is: the user
// record file in use (state.RecordPath), a folder or other file that is not a regular one, or a
// file with something in it that is not a problem file. None for a problem file of any version,
// an empty file or a new one. Symbolic links are followed.
std::optional<std::string> RefusedTarget(const TutorState& state, const std::string& path);
// Writes the bank's problems to path, unless RefusedTarget refuses it: into a temporary file
// beside the file path names (through symbolic links, beside the file they point to), flushed to
// the disk and then renamed over the old one, so that the old file stays whole until the new one
// is complete and a failed write leaves nothing behind.
ProblemFileResult WriteProblemFile(const TutorState& state, const std::string& path);

// Makes these problems the whole bank: entries 1 to their number, the rest emptied, ProblemCount
// their number. A current problem beyond the new bank moves to its last problem.
void ReplaceProblemBank(TutorState& state, const std::vector<ProblemRec>& problems);

}  // namespace lumetra
