#pragma once

#include <string>

#include <QString>

namespace lumetra {

struct TutorState;
class UserDialogs;

// The problem file the program remembers: the one last saved or loaded in the problem editor,
// kept in the user's settings; one that a school sets in the system file wins. Empty when there
// is none.
QString RememberedProblemFile();
void RememberProblemFile(const QString& path);

// Builds the problem bank: the built-in problems, replaced by those of the remembered problem
// file when there is one. A file that cannot be read, or holds a problem the tutor cannot solve,
// is reported once, naming the file and the line, and forgotten; one that a school set in the
// system file is reported at every start until the school mends it. The built-in problems stay.
void BuildProblemBank(TutorState& state, UserDialogs& dialogs);

// What a failed read or write of a problem file says: the file, the line where there is one,
// and the reason.
QString ProblemFileMessage(const QString& path, int line, const std::string& reason);

}  // namespace lumetra
