#pragma once

#include <string>

namespace lumetra {

// The system's reason for a failure, from its error number, in English whatever the user's
// locale: every message of the program is English, and one that said half of it in another
// language would read as two messages. Without a number, errno.
std::string SystemReason(int error);
std::string SystemReason();

}  // namespace lumetra
