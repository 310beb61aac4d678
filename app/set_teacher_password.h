#pragma once

#include <iosfwd>

#include "workspace/teacher_password.h"

namespace lumetra {

// `lumetra --set-teacher-password`: asks twice for the new teacher password and stores its hash.
// With hideTyping the terminal does not echo what is typed. Blanks around the password are
// dropped, as they are when it is typed at sign-in. Returns the program's exit status.
int SetTeacherPassword(std::istream& in, std::ostream& out, bool hideTyping,
                       HashCost cost = HashCost::Interactive);

// The same on the standard input and error, hiding the typing when the input is a terminal.
int SetTeacherPasswordCommand();

}  // namespace lumetra
