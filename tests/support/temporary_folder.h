#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace lumetra::testing {

// Runs a test in an empty temporary working directory, where the program keeps its user record
// file, and removes it afterwards. Each test process gets its own folder.
class InTemporaryFolder {
 public:
  InTemporaryFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lumetra-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    std::filesystem::current_path(folder_);
  }
  ~InTemporaryFolder() {
    if (folder_.empty()) return;
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  InTemporaryFolder(const InTemporaryFolder&) = delete;
  InTemporaryFolder& operator=(const InTemporaryFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace lumetra::testing
