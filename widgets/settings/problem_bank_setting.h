#pragma once

#include <string>

#include <QString>

namespace lumetra {

struct TutorState;
class UserDialogs;

// Paths are kept as the bytes the system names the file by, so that a name that is not UTF-8
// reaches the same file; they become text only to be shown (ShownPath).

// The problem file in force: one that a school sets in the system file, else the user's own
// (the one last saved or loaded in the problem editor). Empty when there is none.
std::string RememberedProblemFile();
// The user's own problem file, whatever a school sets; what the editor's Load and Save change.
std::string UsersProblemFile();
void RememberProblemFile(const std::string& path);

// Builds the problem bank: the built-in problems, replaced by those of the remembered problem
// file when there is one. A file that cannot be read, or holds a problem the tutor cannot solve,
// is reported, naming the file and the line; the built-in problems stay. The user's own file is
// then forgotten (in the user's settings only), so the next start says nothing; a school's is
// reported once a run until the school mends it, and never touched, nor the user's setting.
void BuildProblemBank(TutorState& state, UserDialogs& dialogs);

// A path as a message shows it.
QString ShownPath(const std::string& path);
// What a failed read or write of a problem file says: the file, the line where there is one,
// and the reason.
QString ProblemFileMessage(const std::string& path, int line, const std::string& reason);
// What a teacher is told after loading or saving a bank while a system file sets a problem file
// (a school's): the next start uses that one. Empty without one.
QString SchoolsBankNote();

}  // namespace lumetra
