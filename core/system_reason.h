#pragma once

#include <string>

namespace lumetra {

// The system's reason for a failure, from its error number, in the language the program speaks
// whatever the user's locale says (a message that said half of it in another language would read
// as two messages): the common reasons are in the catalogues, any other is the system's English
// text. Without a number, errno.
std::string SystemReason(int error);
std::string SystemReason();

}  // namespace lumetra
