#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files read whole and replaced whole, named by the bytes the user gave: a name that is not UTF-8
// names the same file it named on the command line or in a dialog.
namespace lumetra {

// A file opened for reading, closed on every path out of the scope that holds it. Opening never
// waits: a FIFO or a device opens at once and is then refused as not a regular file.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const char* path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  bool IsRegular() const;
  // Reads up to size bytes, fewer only at the end of the file; -1 on an error.
  long ReadUpTo(char* data, std::size_t size);

 private:
  int fd_;
};

// The file a path names once every symbolic link on the way is followed, so that a save through
// a link replaces the file it points to. A link that leads nowhere names the file it would make.
std::filesystem::path FollowedLinks(const std::filesystem::path& path);

// Replaces target with bytes whole: they are written into a temporary file beside it, flushed to
// the disk and renamed over it, so a full disk, a size limit or a crash leaves the old file as it
// was. The new file keeps the old one's permissions. Temporaries that a crashed run of this user
// left beside target are removed first. Empty on success, else the system's reason.
std::optional<std::string> ReplaceFileWhole(const std::filesystem::path& target, std::string_view bytes);

}  // namespace lumetra
