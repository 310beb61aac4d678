#include "core/user_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "core/phrasebook.h"
#include "core/shared_state.h"
#include "core/system_reason.h"
#include "core/tutor_state.h"
#include "core/user_dialogs.h"
#include "core/sign_in_answers.h"
#include "core/utf8.h"

namespace lumetra {

namespace {

// --- Names: UTF-8 and Latin-1 ------------------------------------------------------------------

// Length of the character at text[i]: its UTF-8 sequence, or 1 for a byte that begins none.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  char32_t code = 0;
  return std::max<std::size_t>(DecodeUtf8(text, i, code), 1);
}

// The text in UTF-8: its UTF-8 sequences as they are, every other byte read as Latin-1.
std::string AsUtf8(std::string_view text) {
  std::string utf8;
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = DecodeUtf8(text, i, code);
    if (length == 0) {
      AppendUtf8(utf8, static_cast<unsigned char>(text[i++]));
    } else {
      utf8.append(text.substr(i, length)), i += length;
    }
  }
  return utf8;
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (const char c : latin1) AppendUtf8(utf8, static_cast<unsigned char>(c));
  return utf8;
}

// The Latin-1 bytes of a UTF-8 text; nothing when a character lies outside Latin-1.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  char32_t code = 0;
  for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
    length = DecodeUtf8(utf8, i, code);
    if (length == 0 || code > 0xFF) return std::nullopt;
    latin1 += static_cast<char>(code);
  }
  return latin1;
}

// At most width bytes of a UTF-8 text, cut before a character that would not fit whole.
std::string_view CutAtCharacter(std::string_view utf8, std::size_t width) {
  std::size_t end = 0;
  while (end < utf8.size()) {
    const std::size_t length = CharacterLength(utf8, end);
    if (end + length > width) break;
    end += length;
  }
  return utf8.substr(0, end);
}

constexpr std::size_t kNameWidth = decltype(UserRecord::UserName)::Width();

// --- The 52-byte record -------------------------------------------------------------------------

using RecordBytes = std::array<unsigned char, UserRecordSize>;

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kDateAt = kNameAt + decltype(UserRecord::UserName)::Width();
constexpr std::size_t kStatusesAt = kDateAt + decltype(UserRecord::StartDate)::Width();

// Each status a 16-bit little-endian integer, in the order of StatusFields.
static_assert(kStatusesAt + 2 * StatusFields.size() == UserRecordSize);

RecordBytes Encode(const UserRecord& record) {
  RecordBytes bytes{};
  std::copy_n(record.UserName.Padded().begin(), record.UserName.Width(), bytes.begin() + kNameAt);
  std::copy_n(record.StartDate.Padded().begin(), record.StartDate.Width(), bytes.begin() + kDateAt);
  std::size_t at = kStatusesAt;
  for (const StatusField& status : StatusFields) {
    const auto value = static_cast<std::uint16_t>(record.*status.Field);
    bytes[at++] = static_cast<unsigned char>(value & 0xFF);
    bytes[at++] = static_cast<unsigned char>(value >> 8);
  }
  return bytes;
}

// The name field of a record's bytes without the blanks around it, as the file holds it.
std::string_view NameField(const unsigned char* bytes) {
  return TrimView({reinterpret_cast<const char*>(bytes) + kNameAt, kNameWidth});
}

UserRecord Decode(const RecordBytes& bytes) {
  const auto text = [&](std::size_t at, std::size_t width) {
    return std::string(bytes.begin() + at, bytes.begin() + at + width);
  };
  UserRecord record;
  record.UserName = text(kNameAt, record.UserName.Width());
  record.StartDate = text(kDateAt, record.StartDate.Width());
  std::size_t at = kStatusesAt;
  for (const StatusField& status : StatusFields) {
    // Any 16-bit value is kept as read, statuses outside 0 to 4 included.
    const auto value = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    record.*status.Field = static_cast<std::int16_t>(value);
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

// One open-to-close of the record file under an advisory lock (shared for reading, exclusive for
// writing) so that two running copies never interleave. A missing file is created empty, except
// by a read that only lists the records (the teacher's windows), for which it holds none. It
// remembers the first step that failed and why, so that the caller reports the failure once.
class RecordFile {
 public:
  enum class Access { List, Read, Write };

  RecordFile(const std::string& path, Access access) : path_(path) {
    const int mode = access == Access::Write ? O_RDWR : O_RDONLY;
    const int create = access == Access::List ? 0 : O_CREAT;
    // Opening never waits: a FIFO or a device of that name is refused below instead.
    fd_ = ::open(path.c_str(), mode | create | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd_ < 0) {
      if (!(access == Access::List && errno == ENOENT)) Fail();
      return;
    }
    if (!Size()) {
      Close();
      return;
    }
    const int lock = access == Access::Write ? LOCK_EX : LOCK_SH;
    int result = 0;
    while ((result = ::flock(fd_, lock)) != 0 && errno == EINTR) {
    }
    if (result != 0) Fail();  // reported, and the file is used without the lock
  }
  ~RecordFile() { Close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool Failed() const { return failed_; }

  FileOutcome Outcome() const {
    if (!failed_) return {};
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path_, error);
    return {false, error ? path_ : full.string(), reason_};
  }

  // The length of the file now; none when it is not a plain file.
  std::optional<off_t> Size() {
    if (fd_ < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      Fail();
      return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
      Fail(LUMETRA_TR("RecordText", "it is not a regular file"));
      return std::nullopt;
    }
    return info.st_size;
  }

  // What tells the file's content now from any other: a write changes its length or its times.
  std::optional<FileIdentity> Identity() {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::int64_t>(info.st_dev), static_cast<std::int64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), info.st_mtim.tv_sec, info.st_mtim.tv_nsec,
                        info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
  }

  // The whole records in the file now.
  std::optional<int> CountRecords() {
    const std::optional<off_t> size = Size();
    if (!size) return std::nullopt;
    return static_cast<int>(std::min<off_t>(*size / UserRecordSize, INT_MAX));
  }

  // Reads record n (from 1).
  bool Read(int n, UserRecord& record) {
    RecordBytes bytes{};
    if (!ReadRange(RecordOffset(n), bytes.data(), bytes.size())) return false;
    record = Decode(bytes);
    return true;
  }

  // Reads records first to last (from 1) in blocks, handing each record's bytes with its number
  // to visit until visit returns false. A block at a time, and a look at the bytes before a
  // record is decoded, keep a scan of a district's file fast.
  bool ReadEach(int first, int last, const std::function<bool(int, const unsigned char*)>& visit) {
    constexpr int Block = 16384;
    std::vector<unsigned char> buffer;
    for (int n = first; n <= last;) {
      const int count = std::min(Block, last - n + 1);
      buffer.resize(static_cast<std::size_t>(count) * UserRecordSize);
      if (!ReadRange(RecordOffset(n), buffer.data(), buffer.size())) return false;
      for (int i = 0; i < count; ++i, ++n) {
        if (!visit(n, buffer.data() + static_cast<std::size_t>(i) * UserRecordSize)) return true;
      }
    }
    return true;
  }

  // Reads exactly size bytes at offset.
  bool ReadRange(off_t at, unsigned char* data, std::size_t size) {
    if (fd_ < 0) return false;
    errno = 0;
    if (!ReadAt(fd_, data, size, at)) {
      return Fail(errno != 0 ? SystemReason()
                             : LUMETRA_TR("RecordText", "the file ended inside a record"));
    }
    return true;
  }

  // Writes size bytes at offset and flushes them to the disk.
  bool WriteRange(off_t at, const unsigned char* data, std::size_t size) {
    if (fd_ < 0) return false;
    if (!WriteAt(fd_, data, size, at)) return Fail();
    if (::fsync(fd_) != 0) return Fail();
    return true;
  }

  // Writes record n (from 1) and flushes it to the disk.
  bool Write(int n, const UserRecord& record) {
    const RecordBytes bytes = Encode(record);
    return WriteRange(RecordOffset(n), bytes.data(), bytes.size());
  }

  // Writes record n at the end of the whole records; when that fails (a full disk), the file is
  // put back as it was, cut to its old length and with any trailing fragment of a damaged file
  // restored, so that no part of a record is left at its end.
  bool Append(int n, const UserRecord& record) {
    const std::optional<off_t> before = Size();
    if (!before) return false;
    const off_t at = RecordOffset(n);
    std::string tail(static_cast<std::size_t>(std::max<off_t>(*before - at, 0)), '\0');
    auto* tailBytes = reinterpret_cast<unsigned char*>(tail.data());
    if (!tail.empty() && !ReadAt(fd_, tailBytes, tail.size(), at)) return Fail();
    if (Write(n, record)) return true;
    if (::ftruncate(fd_, *before) == 0 && WriteAt(fd_, tailBytes, tail.size(), at)) ::fsync(fd_);
    return false;
  }

  // Closes the file, which releases the lock.
  void Close() {
    if (fd_ < 0) return;
    if (::close(fd_) != 0) Fail();
    fd_ = -1;
  }

  // Marks the file as failed; the first reason is kept, as what failed first is what the user
  // needs to hear.
  bool Fail(std::string reason = SystemReason()) {
    if (!failed_) reason_ = std::move(reason);
    failed_ = true;
    return false;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool failed_ = false;
  std::string reason_;
};

// Counts the whole records of the file and reads them in order, handing each with its number to
// visit until visit returns false. Says which step failed, if one did.
FileOutcome ScanRecords(const std::string& path, RecordFile::Access access, int& count,
                        const std::function<bool(int, const unsigned char*)>& visit) {
  RecordFile file(path, access);
  count = file.CountRecords().value_or(0);
  file.ReadEach(1, count, visit);
  file.Close();
  return file.Outcome();
}

// Where the user's record is in the file now, looked up under the lock: RecordNo while that record
// still holds the user's name, else the first record that holds it; 0 when none does (the record
// is to be appended); nothing when a read failed.
std::optional<int> FindSlot(RecordFile& file, const TutorState& state, int count) {
  const std::string name = state.UserRec.UserName.Trimmed();
  UserRecord record;
  const int known = state.RecordStatus == 1 ? state.RecordNo : 0;
  if (known >= 1 && known <= count && file.Read(known, record) &&
      record.UserName.TrimmedView() == name) {
    return known;
  }
  int found = 0;
  const bool read = file.ReadEach(1, count, [&](int n, const unsigned char* each) {
    if (NameField(each) != name) return true;
    found = n;
    return false;
  });
  if (!read) return std::nullopt;
  return found;
}

// Writes the record at its slot, or appends it after the whole records (a trailing fragment of a
// damaged file is not a record and is written over). From then on the record counts as found.
bool PutRecord(RecordFile& file, TutorState& state, int slot, int count) {
  const bool append = slot == 0;
  if (append && count == INT_MAX) return file.Fail(LUMETRA_TR("RecordText", "the file holds as many records as it can"));
  const int n = append ? count + 1 : slot;
  if (!(append ? file.Append(n, state.UserRec) : file.Write(n, state.UserRec))) return false;
  state.RecordNo = n;
  state.RecordStatus = 1;
  state.RecordCount = std::max(count, n);
  return true;
}

// The user's sign-in answers on the line of the record just written, while the record file is
// still locked, so that the line and the record go together. The record is the student's
// progress and is saved whatever becomes of the line: a line that cannot be written leaves the
// answers unrecorded (the windows then count the user as a student).
void PutSignInAnswers(const TutorState& state, const std::string& path) {
  if (state.UserMode != StudentMode && state.UserMode != TeacherMode) return;
  const SignInLine line = MakeSignInLine(state.UserRec.UserName.Padded(), state.UserMode, state.InClass);
  RecordFile answers(SignInAnswersPath(path), RecordFile::Access::Write);
  if (answers.CountRecords()) {
    answers.WriteRange(static_cast<off_t>(state.RecordNo - 1) * SignInLineSize, line.data(), line.size());
  }
}

}  // namespace

// "File Error", then which file and why, so that the user or a teacher can mend it.
void ShowFileError(UserDialogs& dialogs, const FileOutcome& outcome) {
  std::string reason = outcome.Reason;
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  dialogs.Inform(DialogIcon::Exclamation, LUMETRA_TR("RecordText", "User Record"),
                 Fill(LUMETRA_TR("RecordText", "File Error\n\nThe user record file %1\n%2."),
                      {outcome.File, reason}));
}

std::string KeptUserName(std::string_view name) {
  return Trim(CutAtCharacter(Trim(AsUtf8(name)), kNameWidth));
}

UserRecord DecodeUserRecord(const unsigned char* bytes) {
  RecordBytes record{};
  std::copy_n(bytes, UserRecordSize, record.begin());
  return Decode(record);
}

std::string RecordName(const UserRecord& record) {
  const std::string stored = record.UserName.Trimmed();
  return IsUtf8(stored) ? stored : Latin1ToUtf8(stored);
}

StoredName::StoredName(std::string_view name) : kept_(KeptUserName(name)) {
  if (const std::optional<std::string> latin1 = Utf8ToLatin1(Trim(AsUtf8(name)))) {
    latin1_ = Trim(std::string_view(*latin1).substr(0, kNameWidth));
  }
}

// A field equal to the kept name is UTF-8, as the kept name is; a Latin-1 form counts only for a
// field that is not UTF-8. The bytes are compared first, so a scan decodes nothing it passes.
bool StoredName::HeldBy(std::string_view field) const {
  if (field == kept_) return true;
  return latin1_ && field == *latin1_ && !IsUtf8(field);
}

bool StoredName::HeldBy(const UserRecord& record) const { return HeldBy(record.UserName.TrimmedView()); }

bool HoldsName(const UserRecord& record, std::string_view name) {
  return StoredName(name).HeldBy(record);
}

namespace {

// Whether an earlier look for the user's name, in this file, still stands: the file is the same
// and unchanged since (the lock is held).
bool StillStands(const RecordLookup* earlier, RecordFile& file, const std::string& path, std::string_view name) {
  if (earlier == nullptr || earlier->Path != path || earlier->Name != name || !earlier->File) return false;
  return file.Identity() == earlier->File;
}

}  // namespace

bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path, const RecordLookup* earlier) {
  RecordFile file(path, RecordFile::Access::Read);
  const int count = file.CountRecords().value_or(0);
  state.RecordCount = count;
  bool found = false;
  const auto take = [&](int n, const UserRecord& record, bool holds) {
    state.UserRec = record;
    if (!holds) return;
    state.RecordNo = n;
    state.RecordStatus = 1;
    found = true;
  };
  if (StillStands(earlier, file, path, state.UserName)) {
    // The file is as the first look found it: only the record it found (or the last) is read.
    const int n = earlier->Found != 0 ? earlier->Found : count;
    UserRecord record;
    if (n >= 1 && file.Read(n, record)) take(n, record, earlier->Found != 0);
  } else {
    const StoredName name(state.UserName);
    file.ReadEach(1, count, [&](int n, const unsigned char* bytes) {
      // When no record matches, the user's record is left holding the last one read.
      const bool holds = name.HeldBy(NameField(bytes));
      if (holds || n == count) take(n, DecodeUserRecord(bytes), holds);
      return !holds;
    });
  }
  file.Close();
  const FileOutcome outcome = file.Outcome();
  if (!outcome.Ok) ShowFileError(dialogs, outcome);
  return found;
}

bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path) {
  return LoadUserRecord(state, dialogs, path, nullptr);
}

bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const RecordLookup& earlier) {
  return LoadUserRecord(state, dialogs, state.RecordPath, &earlier);
}

std::optional<UserRecord> FindUserRecord(const std::string& path, std::string_view name, RecordLookup* lookup) {
  std::optional<UserRecord> found;
  const StoredName stored(name);
  RecordFile file(path, RecordFile::Access::List);
  const int count = file.CountRecords().value_or(0);
  const std::optional<FileIdentity> identity = file.Identity();
  int at = 0;
  const bool read = file.ReadEach(1, count, [&](int n, const unsigned char* bytes) {
    if (!stored.HeldBy(NameField(bytes))) return true;
    found = DecodeUserRecord(bytes);
    at = n;
    return false;
  });
  if (lookup != nullptr) {
    *lookup = RecordLookup{path, std::string(name), read ? identity : std::nullopt, count, at};
  }
  return found;
}

void InitUserRecord(TutorState& state) {
  state.UserRec = UserRecord{};
  state.UserRec.UserName = KeptUserName(state.UserName);
  state.UserRec.StartDate = state.TodayDate;
  state.UserRec.PercentSkill = SkillState::Start;
  state.RecordStatus = 2;
}

FileOutcome WriteUserRecord(TutorState& state, const std::string& path) {
  if (state.RecordStatus != 1 && state.RecordStatus != 2) return {};
  RecordFile file(path, RecordFile::Access::Write);
  if (const std::optional<int> count = file.CountRecords()) {
    if (const std::optional<int> slot = FindSlot(file, state, *count)) {
      if (PutRecord(file, state, *slot, *count)) PutSignInAnswers(state, path);
    }
  }
  file.Close();
  return file.Outcome();
}

void SaveUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path) {
  const FileOutcome outcome = WriteUserRecord(state, path);
  if (!outcome.Ok) ShowFileError(dialogs, outcome);
}

namespace {

// Where a path leads: its symbolic links followed (as a write would follow them, to a file that
// may not exist yet), its folders and ".." resolved.
std::filesystem::path Destination(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the system gives up on a loop
  std::error_code error;
  std::filesystem::path target = std::filesystem::absolute(path, error);
  for (int hop = 0; hop < kMostLinks && std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)); ++hop) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
  return error ? target.lexically_normal() : resolved;
}

}  // namespace

namespace {

bool SameFile(const std::string& path, const std::string& other) {
  if (Destination(path) == Destination(other)) return true;
  struct stat a {}, b {};
  return ::stat(path.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool IsRecordFile(const TutorState& state, const std::string& path) {
  return !path.empty() && SameFile(path, state.RecordPath);
}

bool IsSignInAnswersFile(const TutorState& state, const std::string& path) {
  return !path.empty() && SameFile(path, SignInAnswersPath(state.RecordPath));
}

std::vector<UserRecord> ReadUserRecords(const std::string& path, FileOutcome& outcome) {
  std::vector<UserRecord> records;
  int count = 0;
  outcome = ScanRecords(path, RecordFile::Access::List, count, [&](int, const unsigned char* bytes) {
    records.push_back(DecodeUserRecord(bytes));
    return true;
  });
  return records;
}

FileOutcome ReadRecordFileBytes(const std::string& path, std::vector<unsigned char>& records,
                                std::string& answerLines, std::optional<RecordFileVersion>& version) {
  RecordFile file(path, RecordFile::Access::List);
  const int count = file.CountRecords().value_or(0);
  records.assign(static_cast<std::size_t>(count) * UserRecordSize, 0);
  if (count > 0 && !file.ReadRange(0, records.data(), records.size())) records.clear();
  answerLines.clear();
  version.reset();
  // Read while the record file is locked, so that no copy writes a record and its line between.
  RecordFile answers(SignInAnswersPath(path), RecordFile::Access::List);
  if (!records.empty()) {
    const off_t size = answers.Size().value_or(0);
    answerLines.resize(static_cast<std::size_t>(std::min<off_t>(size, static_cast<off_t>(count) * SignInLineSize)));
    auto* lines = reinterpret_cast<unsigned char*>(answerLines.data());
    if (!answerLines.empty() && !answers.ReadRange(0, lines, answerLines.size())) answerLines.clear();
  }
  if (const std::optional<FileIdentity> identity = file.Identity(); identity && !file.Failed()) {
    version = RecordFileVersion{*identity, answers.Identity()};
  }
  file.Close();
  return file.Outcome();
}

std::optional<RecordFileVersion> RecordFileVersionNow(const std::string& path) {
  RecordFile file(path, RecordFile::Access::List);
  const std::optional<FileIdentity> identity = file.Identity();
  if (!identity || !file.CountRecords()) return std::nullopt;
  RecordFile answers(SignInAnswersPath(path), RecordFile::Access::List);
  return RecordFileVersion{*identity, answers.Identity()};
}

std::vector<UserRecord> ReadUserRecords(UserDialogs& dialogs, const std::string& path) {
  FileOutcome outcome;
  std::vector<UserRecord> records = ReadUserRecords(path, outcome);
  if (!outcome.Ok) ShowFileError(dialogs, outcome);
  return records;
}

bool LoadUserRecord(TutorState& state, UserDialogs& dialogs) {
  return LoadUserRecord(state, dialogs, state.RecordPath);
}

FileOutcome WriteUserRecord(TutorState& state) { return WriteUserRecord(state, state.RecordPath); }

void SaveUserRecord(TutorState& state, UserDialogs& dialogs) {
  SaveUserRecord(state, dialogs, state.RecordPath);
}

}  // namespace lumetra
