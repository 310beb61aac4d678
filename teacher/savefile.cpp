/*
 * Completes the base chooser's path with a default extension; an empty path is returned unchanged.
 */
#include "teacher/savefile.h"

#include <filesystem>

namespace lumetra {

SaveFile::SaveFile(ProgramWindows& windows) : FileChooser(windows, "SaveFile", tr("Save File ...")) {}

std::string SaveFile::ChosenPath() const {
  const std::string path = FileChooser::ChosenPath();
  // Only the last component is searched, so "v1.2/set" still becomes "v1.2/set.dat".
  const std::string name = std::filesystem::path(path).filename().string();
  const std::size_t dot = name.rfind('.');
  if (path.empty() || (dot != std::string::npos && dot + 1 < name.size())) return path;
  return path + ".dat";
}

}  // namespace lumetra
