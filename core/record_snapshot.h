#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sign_in_answers.h"
#include "core/user_record.h"

namespace lumetra {

struct TutorState;
class UserDialogs;

// The record file as it was at one moment, for the teacher's windows: every whole record's bytes
// and its sign-in answers, read in one pass under the file's lock, so that a window never shows
// a record torn by another copy of the program writing meanwhile, and a record is decoded only
// when a window shows it. Records count from 0 here, in file order.
class RecordSnapshot {
 public:
  RecordSnapshot() = default;
  // The records' bytes (whole records only) and the sign-in file's lines as far as it has them;
  // with the version of the file they were read from, if they were.
  RecordSnapshot(std::vector<unsigned char> records, std::string_view answerLines,
                 std::optional<RecordFileVersion> version = std::nullopt);

  int Count() const { return static_cast<int>(records_.size() / UserRecordSize); }
  UserRecord Record(int index) const;
  // The name field as the file holds it, without the blanks around it.
  std::string_view NameField(int index) const;
  // The start date as the file holds it, without the blanks around it.
  std::string_view DateField(int index) const;
  std::int16_t Status(int index, int field) const;  // field 0 to 10, in the order of StatusFields
  SignInAnswer Answer(int index) const;
  bool IsTeacher(int index) const;
  // Whether a status of the record is none the tutor knows (a damaged record).
  bool IsDamaged(int index) const;

  // Every record but a teacher's, in file order: the class.
  std::vector<int> Students() const;
  // The first record that holds this name (as the sign-in finds it); -1 when none does.
  int FirstHolding(std::string_view name) const;
  // The first record that holds the name of record index: itself, or an earlier one.
  int FirstOfName(int index) const;

  const std::optional<RecordFileVersion>& Version() const { return version_; }

 private:
  const unsigned char* Bytes(int index) const { return records_.data() + static_cast<std::size_t>(index) * UserRecordSize; }

  std::vector<unsigned char> records_;
  std::vector<std::uint8_t> answers_;  // per record: the mode in bits 0-1, the class in bits 2-3
  std::optional<RecordFileVersion> version_;
};

// Whether a status is one the tutor knows, Nil to Start.
bool IsKnownStatus(int status);

// Reads the record file at path and its sign-in answers; a missing file holds no records and is
// not created. outcome says what failed, if anything did; a failed read holds no records.
RecordSnapshot ReadRecordSnapshot(const std::string& path, FileOutcome& outcome);

// The snapshot of the run's record file (the state's RecordPath) for a teacher's window: the one
// another window holds while the file is unchanged since it was read, so that the report, the
// class view over it and the export hold one copy; else the file read now. With dialogs a failure
// shows "File Error" too.
std::shared_ptr<const RecordSnapshot> SharedRecordSnapshot(TutorState& state, UserDialogs* dialogs, FileOutcome& outcome);
std::shared_ptr<const RecordSnapshot> SharedRecordSnapshot(TutorState& state, UserDialogs& dialogs);

}  // namespace lumetra
