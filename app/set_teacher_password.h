#pragma once

#include <iosfwd>

#include "workspace/teacher_password.h"

namespace lumetra {

// `lumetra --set-teacher-password`: asks twice for the new teacher password and stores its hash in
// the user's settings, after asking for the current password (unless the shipped default or a
// damaged setting is in force); refused while a system-wide password is in force. With the System
// scope (`--system`, run as root) it sets the password for the whole computer, without asking for
// the current one. With hideTyping the terminal does not echo what is typed. Blanks around the
// password are dropped, as they are when it is typed at sign-in. Returns the program's exit status.
int SetTeacherPassword(std::istream& in, std::ostream& out, bool hideTyping,
                       SettingsScope scope = SettingsScope::User,
                       HashCost cost = HashCost::Interactive);

// The same on the standard input and error, hiding the typing when the input is a terminal; argv
// holds the words after --set-teacher-password (none, or --system, which needs root).
int SetTeacherPasswordCommand(int argc, const char* const* argv);

}  // namespace lumetra
