#pragma once

namespace lumetra {

// Under a file-size limit (ulimit -f) a write past the limit ends the program with SIGXFSZ unless
// the signal is ignored; ignored, the write fails with EFBIG and the file procedures report it
// and leave their files as they were. The program calls this first thing.
void IgnoreFileSizeSignal();

}  // namespace lumetra
