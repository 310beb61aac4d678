#include "core/user_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>

#include "core/shared_state.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"

namespace lumetra {

namespace {

// --- Latin-1 text -------------------------------------------------------------------------------

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the UTF-8 sequence at text[i], with its code point; 0 when the bytes there are not
// valid UTF-8 (bad lead byte, missing continuation, overlong form, surrogate, beyond U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = i + 1; k < i + length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < smallest || code > 0x10FFFF || surrogate) return 0;
  return length;
}

// --- The 52-byte record -------------------------------------------------------------------------

using RecordBytes = std::array<unsigned char, UserRecordSize>;

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kDateAt = kNameAt + decltype(UserRecord::UserName)::Width();
constexpr std::size_t kStatusesAt = kDateAt + decltype(UserRecord::StartDate)::Width();

// The eleven statuses in file order, each a 16-bit little-endian integer.
constexpr std::array<std::int16_t UserRecord::*, 11> kStatuses = {
    &UserRecord::MeanSkill,      &UserRecord::SDSkill,      &UserRecord::ZScoreSkill,
    &UserRecord::SScoreSkill,    &UserRecord::PercentSkill, &UserRecord::CompareSkill,
    &UserRecord::TransformSkill, &UserRecord::ValueForm,    &UserRecord::ScoreForm,
    &UserRecord::FreqForm,       &UserRecord::RangeForm};

static_assert(kStatusesAt + 2 * kStatuses.size() == UserRecordSize);

RecordBytes Encode(const UserRecord& record) {
  RecordBytes bytes{};
  std::copy_n(record.UserName.Padded().begin(), record.UserName.Width(), bytes.begin() + kNameAt);
  std::copy_n(record.StartDate.Padded().begin(), record.StartDate.Width(), bytes.begin() + kDateAt);
  std::size_t at = kStatusesAt;
  for (const auto field : kStatuses) {
    const auto value = static_cast<std::uint16_t>(record.*field);
    bytes[at++] = static_cast<unsigned char>(value & 0xFF);
    bytes[at++] = static_cast<unsigned char>(value >> 8);
  }
  return bytes;
}

UserRecord Decode(const RecordBytes& bytes) {
  const auto text = [&](std::size_t at, std::size_t width) {
    return std::string(bytes.begin() + at, bytes.begin() + at + width);
  };
  UserRecord record;
  record.UserName = text(kNameAt, record.UserName.Width());
  record.StartDate = text(kDateAt, record.StartDate.Width());
  std::size_t at = kStatusesAt;
  for (const auto field : kStatuses) {
    // Any 16-bit value is kept as read, statuses outside 0 to 4 included.
    const auto value = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    record.*field = static_cast<std::int16_t>(value);
    at += 2;
  }
  return record;
}

// --- The file -----------------------------------------------------------------------------------

off_t RecordOffset(int n) { return static_cast<off_t>(n - 1) * UserRecordSize; }

// Reads exactly size bytes at offset; false on an error or at the end of the file.
bool ReadAt(int fd, unsigned char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t done = ::pread(fd, data, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done, size -= static_cast<std::size_t>(done), offset += done;
  }
  return true;
}

// Writes exactly size bytes at offset; false on an error.
bool WriteAt(int fd, const unsigned char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t done = ::pwrite(fd, data, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done, size -= static_cast<std::size_t>(done), offset += done;
  }
  return true;
}

// One open-to-close of the record file, created empty when missing, under an advisory lock
// (shared for reading, exclusive for writing) so that two running copies never interleave. It
// remembers whether any step failed, so that the caller reports the failure once.
class RecordFile {
 public:
  enum class Access { Read, Write };

  RecordFile(const std::string& path, Access access) {
    const int mode = access == Access::Write ? O_RDWR : O_RDONLY;
    fd_ = ::open(path.c_str(), mode | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      failed_ = true;
      return;
    }
    const int lock = access == Access::Write ? LOCK_EX : LOCK_SH;
    int result = 0;
    while ((result = ::flock(fd_, lock)) != 0 && errno == EINTR) {
    }
    if (result != 0) failed_ = true;  // reported, and the file is used without the lock
  }
  ~RecordFile() { Close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool Failed() const { return failed_; }

  // The whole records in the file now; none when the file is not a plain file or has no length.
  std::optional<int> CountRecords() {
    if (fd_ < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      Fail();
      return std::nullopt;
    }
    return static_cast<int>(std::min<off_t>(info.st_size / UserRecordSize, INT_MAX));
  }

  // Reads record n (from 1).
  bool Read(int n, UserRecord& record) {
    RecordBytes bytes{};
    if (fd_ < 0 || !ReadAt(fd_, bytes.data(), bytes.size(), RecordOffset(n))) return Fail();
    record = Decode(bytes);
    return true;
  }

  // Writes record n (from 1) and flushes it to the disk.
  bool Write(int n, const UserRecord& record) {
    const RecordBytes bytes = Encode(record);
    if (fd_ < 0 || !WriteAt(fd_, bytes.data(), bytes.size(), RecordOffset(n))) return Fail();
    if (::fsync(fd_) != 0) return Fail();
    return true;
  }

  // Closes the file, which releases the lock.
  void Close() {
    if (fd_ < 0) return;
    if (::close(fd_) != 0) Fail();
    fd_ = -1;
  }

 private:
  bool Fail() {
    failed_ = true;
    return false;
  }

  int fd_ = -1;
  bool failed_ = false;
};

void ShowFileError(UserDialogs& dialogs) {
  dialogs.Inform(DialogIcon::Exclamation, "User Record", "File Error");
}

// Counts the whole records of the file and reads them in order, handing each with its number to
// visit until visit returns false. False when a step failed.
bool ScanRecords(const std::string& path, int& count,
                 const std::function<bool(int, const UserRecord&)>& visit) {
  RecordFile file(path, RecordFile::Access::Read);
  count = file.CountRecords().value_or(0);
  UserRecord record;
  for (int n = 1; n <= count && file.Read(n, record) && visit(n, record); ++n) {
  }
  file.Close();
  return !file.Failed();
}

// A new user's record goes after the whole records the file holds now, measured under the lock:
// another running copy may have appended since this one loaded, and its record must survive. A
// trailing fragment of a damaged file is not a record and is written over. From then on the record
// counts as found, so a second save rewrites it.
void AppendRecord(RecordFile& file, TutorState& state) {
  const std::optional<int> count = file.CountRecords();
  if (!count || *count == INT_MAX) return;
  const int n = *count + 1;
  if (!file.Write(n, state.UserRec)) return;
  state.RecordNo = n;
  state.RecordStatus = 1;
  state.RecordCount = n;
}

}  // namespace

std::string ToLatin1(std::string_view utf8) {
  std::string latin1;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t code = 0;
    const std::size_t length = DecodeUtf8(utf8, i, code);
    if (length == 0) {
      // One "?" for a broken sequence: its lead byte and any continuation bytes after it.
      latin1 += '?';
      ++i;
      while (i < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i]))) ++i;
      continue;
    }
    latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
    i += length;
  }
  return latin1;
}

bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path) {
  const std::string name = ToLatin1(Trim(state.UserName));
  bool found = false;
  const bool ok = ScanRecords(path, state.RecordCount, [&](int n, const UserRecord& record) {
    state.UserRec = record;
    if (record.UserName.Trimmed() != name) return true;
    state.RecordNo = n;
    state.RecordStatus = 1;
    found = true;
    return false;
  });
  if (!ok) ShowFileError(dialogs);
  return found;
}

void InitUserRecord(TutorState& state) {
  state.UserRec = UserRecord{};
  state.UserRec.UserName = ToLatin1(state.UserName);
  state.UserRec.StartDate = ToLatin1(state.TodayDate);
  state.UserRec.PercentSkill = SkillState::Start;
  state.RecordStatus = 2;
}

void SaveUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path) {
  RecordFile file(path, RecordFile::Access::Write);
  if (state.RecordStatus == 1 && state.RecordNo >= 1) {
    file.Write(state.RecordNo, state.UserRec);
  } else if (state.RecordStatus == 2) {
    AppendRecord(file, state);
  }
  file.Close();
  if (file.Failed()) ShowFileError(dialogs);
}

std::vector<UserRecord> ReadUserRecords(UserDialogs& dialogs, const std::string& path) {
  std::vector<UserRecord> records;
  int count = 0;
  const bool ok = ScanRecords(path, count, [&](int, const UserRecord& record) {
    records.push_back(record);
    return true;
  });
  if (!ok) ShowFileError(dialogs);
  return records;
}

}  // namespace lumetra
