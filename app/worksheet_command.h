#pragma once

#include <iosfwd>

namespace lumetra {

struct CommandLine;

// lumetra --worksheets FILE.pdf --problems 17,25,28 --students FILE|all --seed N [--title TEXT]:
// the worksheets of the problem bank the program would use (the built-in problems, or the
// remembered problem file) for the students of a name list, one a line, or for every student of
// the record file, written as the window writes them. What was written goes to out, a refusal to
// err; the program's exit status. The application object must exist.
int WriteWorksheetsCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace lumetra
