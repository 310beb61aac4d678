#include "core/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

#include "core/system_reason.h"

namespace lumetra {

ReadOnlyFile::ReadOnlyFile(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReadOnlyFile::IsRegular() const {
  struct stat info {};
  return ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

long ReadOnlyFile::ReadUpTo(char* data, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t done = ::read(fd_, data + got, size - got);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return -1;
    if (done == 0) break;
    got += static_cast<std::size_t>(done);
  }
  return static_cast<long>(got);
}

std::filesystem::path FollowedLinks(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;  // as the system gives up on a loop
  std::filesystem::path target = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) break;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t done = ::write(fd, text.data(), text.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

// Makes a rename in the folder last across a crash.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// ---- The temporary file of a save -----------------------------------------------------------

// A save writes into ".<name>.<process>.XXXXXX" beside the file it replaces and holds a lock on
// it until it is renamed into place. One that a crashed run left behind (its process gone, no
// lock on it) is removed by the next save there, so a crash leaves nothing for good.
constexpr std::size_t kMostNameBytes = 200;  // leaves room for the rest within a name's 255 bytes

std::string TemporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string().substr(0, kMostNameBytes) + ".";
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

// The process that wrote a temporary file of this target, from its name; 0 when the name is
// not one of a save's temporary files.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || name.size() != dot + 7) return 0;
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dot, writer);
  return error == std::errc() && end == name.data() + dot ? writer : 0;
}

// Removes the file when it is this user's own regular file and nobody holds its lock.
void RemoveIfUnlocked(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(target), error)) {
    const pid_t writer = WriterOf(entry.path().filename().string(), prefix);
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) RemoveIfUnlocked(entry.path());
  }
}

// The temporary file a new problem file is written into, beside the file it is to replace. It
// closes its descriptor and removes itself on every path but the one that renames it into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target)
      : path_((FolderOf(target) / (TemporaryPrefix(target) + std::to_string(::getpid()) + ".XXXXXX")).string()) {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~TemporaryFile() {
    if (fd_ != kRenamed && fd_ != kNone) ::unlink(path_.c_str());
    Close();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  // Closes the file (which drops its lock); false, with errno set, when the close reports an error.
  bool Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = kClosed;
    return ::close(fd) == 0;
  }

  // Closes the file and renames it over target; false, with errno set, when either fails.
  bool RenameOver(const std::filesystem::path& target) {
    if (!Close() || ::rename(path_.c_str(), target.c_str()) != 0) return false;
    fd_ = kRenamed;
    return true;
  }

 private:
  static constexpr int kNone = -1;    // mkostemp failed: no file was made
  static constexpr int kClosed = -2;  // closed, not renamed
  static constexpr int kRenamed = -3;
  std::string path_;
  int fd_ = kNone;
};

}  // namespace

std::optional<std::string> ReplaceFileWhole(const std::filesystem::path& target, std::string_view bytes) {
  RemoveStaleTemporaries(target);
  TemporaryFile temporary(target);
  if (!temporary.Opened()) return SystemReason();
  // The new file keeps the old one's permissions; a first file gets the usual ones.
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  const int fd = temporary.Descriptor();
  if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0 || !temporary.RenameOver(target)) {
    return SystemReason();
  }
  SyncFolder(target.parent_path());
  return std::nullopt;
}

}  // namespace lumetra
