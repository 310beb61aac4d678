#pragma once

#include "teacher/file_chooser.h"

namespace lumetra {

// "Save File ...": chooses the problem file to write. A name without an extension gets ".dat",
// so that the saved file shows in the file lists.
class SaveFile : public FileChooser {
  Q_OBJECT

 public:
  explicit SaveFile(ProgramWindows& windows);

  std::string ChosenPath() const;
};

}  // namespace lumetra
