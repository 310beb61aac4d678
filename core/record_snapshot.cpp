/*
 * Keeps the record file's bytes in one block and finds each field by its offset, decoding a whole
 * record only on request. The constructor fixes the number of records and packs each one's sign-in
 * answers into a byte; the other methods only read. An index must lie between 0 and Count() - 1,
 * as the accessors do not check it. SharedRecordSnapshot lets several windows use one snapshot
 * while the file's version stays the same.
 */
#include "core/record_snapshot.h"

#include "core/shared_state.h"
#include "core/tutor_state.h"

namespace lumetra {

namespace {

constexpr std::size_t kNameWidth = decltype(UserRecord::UserName)::Width();
// The statuses follow the name and date fields, so both offsets move with the field widths of
// UserRecord.
constexpr std::size_t kStatusesAt = kNameWidth + decltype(UserRecord::StartDate)::Width();

constexpr std::uint8_t kModeBits = 0x3;
constexpr int kClassShift = 2;

// A student (1) not in a class (2) packs to 1 + 2 * 4 = 9. The mode must fit in two bits, or it
// would run into the class.
std::uint8_t Packed(const SignInAnswer& answer) {
  const int inClass = answer.InClass == "yes" ? 1 : answer.InClass == "no" ? 2 : 0;
  return static_cast<std::uint8_t>(answer.Mode | (inClass << kClassShift));
}

SignInAnswer Unpacked(std::uint8_t packed) {
  SignInAnswer answer;
  answer.Mode = packed & kModeBits;
  const int inClass = packed >> kClassShift;
  answer.InClass = inClass == 1 ? "yes" : inClass == 2 ? "no" : "";
  return answer;
}

}  // namespace

bool IsKnownStatus(int status) { return status >= Nil && status <= Start; }

RecordSnapshot::RecordSnapshot(std::vector<unsigned char> records, std::string_view answerLines,
                               std::optional<RecordFileVersion> version)
    : records_(std::move(records)), version_(std::move(version)) {
  // Whole division drops an incomplete record at the end. It must come before the answers are
  // sized, since Count() follows from the bytes.
  records_.resize(records_.size() / UserRecordSize * UserRecordSize);
  // Zero unpacks to no mode and no class, which is what a record without a line of its own keeps.
  answers_.assign(static_cast<std::size_t>(Count()), 0);
  const std::size_t lines = answerLines.size() / SignInLineSize;
  for (std::size_t i = 0; i < lines && i < answers_.size(); ++i) {
    const auto* line = reinterpret_cast<const unsigned char*>(answerLines.data()) + i * SignInLineSize;
    // The name goes in untrimmed, because ReadSignInLine compares the full field width.
    const std::string_view field(reinterpret_cast<const char*>(Bytes(static_cast<int>(i))), kNameWidth);
    answers_[i] = Packed(ReadSignInLine(line, field));
  }
}

UserRecord RecordSnapshot::Record(int index) const { return DecodeUserRecord(Bytes(index)); }

std::string_view RecordSnapshot::NameField(int index) const {
  // The view points into the snapshot's own bytes and must not outlive it.
  return TrimView({reinterpret_cast<const char*>(Bytes(index)), kNameWidth});
}

std::string_view RecordSnapshot::DateField(int index) const {
  return TrimView({reinterpret_cast<const char*>(Bytes(index)) + kNameWidth, kStatusesAt - kNameWidth});
}

std::int16_t RecordSnapshot::Status(int index, int field) const {
  const unsigned char* at = Bytes(index) + kStatusesAt + 2 * static_cast<std::size_t>(field);
  // The low byte comes first; joining the bytes by hand works at any alignment and on any host
  // byte order.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

SignInAnswer RecordSnapshot::Answer(int index) const { return Unpacked(answers_[static_cast<std::size_t>(index)]); }

bool RecordSnapshot::IsTeacher(int index) const {
  return (answers_[static_cast<std::size_t>(index)] & kModeBits) == TeacherMode;
}

bool RecordSnapshot::IsDamaged(int index) const {
  for (int field = 0; field < StatusFieldCount; ++field) {
    if (!IsKnownStatus(Status(index, field))) return true;
  }
  return false;
}

std::vector<int> RecordSnapshot::Students() const {
  std::vector<int> students;
  students.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) {
    // A record with no recorded mode counts as a student, as only TeacherMode is left out.
    if (!IsTeacher(i)) students.push_back(i);
  }
  return students;
}

int RecordSnapshot::FirstHolding(std::string_view name) const {
  const StoredName stored(name);
  for (int i = 0; i < Count(); ++i) {
    if (stored.HeldBy(NameField(i))) return i;
  }
  return -1;
}

int RecordSnapshot::FirstOfName(int index) const {
  const int first = FirstHolding(RecordName(Record(index)));
  // If records 2 and 5 hold one name, both give 2. A search that finds nothing, or only a later
  // record, falls back to the index itself.
  return first >= 0 && first < index ? first : index;
}

RecordSnapshot ReadRecordSnapshot(const std::string& path, FileOutcome& outcome) {
  std::vector<unsigned char> records;
  std::string answerLines;
  std::optional<RecordFileVersion> version;
  outcome = ReadRecordFileBytes(path, records, answerLines, version);
  return RecordSnapshot(std::move(records), answerLines, version);
}

std::shared_ptr<const RecordSnapshot> SharedRecordSnapshot(TutorState& state, UserDialogs* dialogs, FileOutcome& outcome) {
  outcome = {};
  std::shared_ptr<const RecordSnapshot> kept = state.SharedSnapshot.lock();
  // A snapshot without a version is never reused, even when the file has none now either.
  if (kept && kept->Version() && kept->Version() == RecordFileVersionNow(state.RecordPath)) return kept;
  auto read = std::make_shared<const RecordSnapshot>(ReadRecordSnapshot(state.RecordPath, outcome));
  if (!outcome.Ok && dialogs != nullptr) ShowFileError(*dialogs, outcome);
  // The state does not own the snapshot: once the last window lets go of it, lock() gives nothing
  // and the next call reads the file again.
  state.SharedSnapshot = read;
  return read;
}

std::shared_ptr<const RecordSnapshot> SharedRecordSnapshot(TutorState& state, UserDialogs& dialogs) {
  FileOutcome outcome;
  return SharedRecordSnapshot(state, &dialogs, outcome);
}

}  // namespace lumetra
