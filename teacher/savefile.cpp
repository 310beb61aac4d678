/*
 * Completes the chosen path: "marks" becomes "marks.dat", while "marks.txt" and an empty path come
 * back unchanged.
 */
#include "teacher/savefile.h"

#include <QFileInfo>

namespace lumetra {

SaveFile::SaveFile(ProgramWindows& windows) : FileChooser(windows, "SaveFile", "Save File ...") {}

QString SaveFile::ChosenPath() const {
  const QString path = FileChooser::ChosenPath();
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + ".dat";
}

}  // namespace lumetra
