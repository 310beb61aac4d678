/*
 * Gives the shared file chooser its name and load caption.
 */
#include "teacher/loadfile.h"

namespace lumetra {

LoadFile::LoadFile(ProgramWindows& windows) : FileChooser(windows, "LoadFile", "Load File ...") {}

}  // namespace lumetra
