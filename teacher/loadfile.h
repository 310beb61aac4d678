#pragma once

#include "teacher/file_chooser.h"

namespace lumetra {

// "Load File ...": chooses the problem file to read.
class LoadFile : public FileChooser {
  Q_OBJECT

 public:
  explicit LoadFile(ProgramWindows& windows);
};

}  // namespace lumetra
