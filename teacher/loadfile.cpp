/*
 * Adds nothing to FileChooser but the window's name and caption.
 */
#include "teacher/loadfile.h"

namespace lumetra {

LoadFile::LoadFile(ProgramWindows& windows) : FileChooser(windows, "LoadFile", tr("Load File ...")) {}

}  // namespace lumetra
