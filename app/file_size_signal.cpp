/*
 * Makes the whole process ignore SIGXFSZ, whichever file is written.
 */
#include "app/file_size_signal.h"

#include <csignal>

namespace lumetra {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace lumetra
