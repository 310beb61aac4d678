#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"
#include "core/phrasebook.h"

namespace lumetra {

struct TutorState;
class UserDialogs;

// One user's record of the user record file: 52 bytes on disk.
struct UserRecord {
  FixedText<20> UserName;  // the field's bytes as the file holds them: UTF-8, or Latin-1
  FixedText<10> StartDate; // mm-dd-yyyy
  std::int16_t MeanSkill = 0;
  std::int16_t SDSkill = 0;
  std::int16_t ZScoreSkill = 0;
  std::int16_t SScoreSkill = 0;
  std::int16_t PercentSkill = 0;
  std::int16_t CompareSkill = 0;
  std::int16_t TransformSkill = 0;
  std::int16_t ValueForm = 0;
  std::int16_t ScoreForm = 0;
  std::int16_t FreqForm = 0;
  std::int16_t RangeForm = 0;
};

// The eleven statuses in the record's (and the file's) order: the seven skills, then the four
// data forms, each with the short name the windows and the class export give it.
struct StatusField {
  const char* Name;
  std::int16_t UserRecord::*Field;
};
constexpr int StatusFieldCount = 11;
inline constexpr std::array<StatusField, StatusFieldCount> StatusFields = {{
    {LUMETRA_TR_NOOP("StatusField", "Mean"), &UserRecord::MeanSkill},
    {LUMETRA_TR_NOOP("StatusField", "SD"), &UserRecord::SDSkill},
    {LUMETRA_TR_NOOP("StatusField", "Z-score"), &UserRecord::ZScoreSkill},
    {LUMETRA_TR_NOOP("StatusField", "S-Score"), &UserRecord::SScoreSkill},
    {LUMETRA_TR_NOOP("StatusField", "Percent"), &UserRecord::PercentSkill},
    {LUMETRA_TR_NOOP("StatusField", "Compare"), &UserRecord::CompareSkill},
    {LUMETRA_TR_NOOP("StatusField", "Transform"), &UserRecord::TransformSkill},
    {LUMETRA_TR_NOOP("StatusField", "Value"), &UserRecord::ValueForm},
    {LUMETRA_TR_NOOP("StatusField", "Score"), &UserRecord::ScoreForm},
    {LUMETRA_TR_NOOP("StatusField", "Freq"), &UserRecord::FreqForm},
    {LUMETRA_TR_NOOP("StatusField", "Range"), &UserRecord::RangeForm},
}};

constexpr int UserRecordSize = 52;
inline constexpr const char* UserRecordFile = "s_rec1.dat";

}  // namespace lumetra

namespace lumetra {

// Names: a new record holds its name in UTF-8, cut at a character boundary and blank-padded to
// the 20 bytes of the field; older files hold Latin-1. A field is read as UTF-8 when its bytes are
// UTF-8 and as Latin-1 otherwise, so every older file reads as before and ASCII names are
// byte-identical in both.

// The name as a new record keeps it: in UTF-8 (bytes that are not UTF-8 read as Latin-1), the
// blanks around it dropped, cut at a character boundary to the 20 bytes of the field.
std::string KeptUserName(std::string_view name);
// A record as the file's 52 bytes hold it.
UserRecord DecodeUserRecord(const unsigned char* bytes);
// A record's name in UTF-8, without the blanks around it.
std::string RecordName(const UserRecord& record);
// Whether a record is that of the user with this name: its field holds the name as a new record
// keeps it, or, in a Latin-1 field of an older file, as that file kept it.
bool HoldsName(const UserRecord& record, std::string_view name);

// The same test for many records: the two forms of the name worked out once, each record's field
// compared as bytes.
class StoredName {
 public:
  explicit StoredName(std::string_view name);
  bool HeldBy(const UserRecord& record) const;
  // A name field as the file holds it, without the blanks around it.
  bool HeldBy(std::string_view field) const;

 private:
  std::string kept_;
  std::optional<std::string> latin1_;
};

// What became of a file procedure: done, or the file and why not.
struct FileOutcome {
  bool Ok = true;
  std::string File;    // the file's full path
  std::string Reason;  // what went wrong, as the system says it
};

// Every procedure below opens the file (creating it empty when missing, but for ReadUserRecords)
// without ever waiting on something that is not a plain file (such a file is an error), holds an
// advisory lock until it closes it, and shows "File Error" (title "User Record") once, with the
// file and the first reason, when a step fails, going on with what the failure leaves possible. Only whole 52-byte records are read; a trailing fragment of a
// damaged file is not a record. Without a path they use the state's RecordPath (s_rec1.dat in the
// working directory unless the command line chose another file).

// Looks up the global UserName in the file: true, with UserRec, RecordNo and RecordStatus 1, when
// a record holds that name (trimmed, cut as it is kept, case-sensitive). Sets RecordCount to the
// records in the file. Without a match UserRec holds the last record read.
bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path);
bool LoadUserRecord(TutorState& state, UserDialogs& dialogs);

// What tells one content of a file from any other: its device, inode, length and times.
using FileIdentity = std::array<std::int64_t, 7>;
// The same for the record file and the sign-in answers beside it (none while that file is missing).
struct RecordFileVersion {
  FileIdentity Records{};
  std::optional<FileIdentity> Answers;
  friend bool operator==(const RecordFileVersion&, const RecordFileVersion&) = default;
};
// What a look for a name found in the record file, and the file as it was then.
struct RecordLookup {
  std::string Path;
  std::string Name;
  std::optional<FileIdentity> File;  // none when the look could not read the file
  int Count = 0;                     // the whole records then
  int Found = 0;                     // the record that held the name, 0 for none
};
// The same as LoadUserRecord, taking the answer of an earlier look for the same name in the same
// file while the file is unchanged since (only the record found is read then): the greeting's
// first "Next" looks for the welcome, and its last loads the record without a second scan.
bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const RecordLookup& earlier);
bool LoadUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path, const RecordLookup* earlier);
// The first record that holds this name, without a word on a failure (the sign-in's welcome
// looks before the record is loaded, and the loading reports what fails), and what it found for
// a later look. A missing file holds none and is not created.
std::optional<UserRecord> FindUserRecord(const std::string& path, std::string_view name,
                                         RecordLookup* lookup = nullptr);
// Prepares a new user's record from UserName and TodayDate (RecordStatus 2).
void InitUserRecord(TutorState& state);
// Writes UserRec back, flushed to the disk, and says how it went; shows nothing. Under the lock
// the record goes where the file holds this user's name now: at RecordNo while that record still
// holds it (the file may have been replaced or reordered since the sign-in, and another user's
// record must survive), else at the first record that holds it (another copy may have appended
// the same new user), else appended after the whole records; a failed append leaves the file as
// long as it was. From then on the record counts as found. Without a found or prepared record
// (RecordStatus 0) the file is not touched.
FileOutcome WriteUserRecord(TutorState& state, const std::string& path);
FileOutcome WriteUserRecord(TutorState& state);
// The same, showing "File Error" when it failed.
void SaveUserRecord(TutorState& state, UserDialogs& dialogs, const std::string& path);
void SaveUserRecord(TutorState& state, UserDialogs& dialogs);
// Whether path names the user record file in use (the state's RecordPath), so that nothing else
// is ever written over it: the same place once symbolic links are followed, also while neither
// file exists yet, or the same file on the disk under another name (a hard link).
bool IsRecordFile(const TutorState& state, const std::string& path);
// The same for the file beside it that keeps the users' sign-in answers (core/sign_in_answers.h).
bool IsSignInAnswersFile(const TutorState& state, const std::string& path);
// All records of the file in file order, for the teacher's windows (pass the state's RecordPath,
// the file the run uses). A missing file holds no records and is not created.
std::vector<UserRecord> ReadUserRecords(UserDialogs& dialogs, const std::string& path);
// The same, reporting a failure to the caller instead of the user.
std::vector<UserRecord> ReadUserRecords(const std::string& path, FileOutcome& outcome);
// Shows "File Error" (title "User Record") with the file and the reason, as every file procedure
// here does on a failure.
void ShowFileError(UserDialogs& dialogs, const FileOutcome& outcome);
// The bytes of every whole record and of the sign-in answers' lines for them, read together under
// the record file's lock (core/record_snapshot.h reads them). A missing file holds none.
FileOutcome ReadRecordFileBytes(const std::string& path, std::vector<unsigned char>& records,
                                std::string& answerLines, std::optional<RecordFileVersion>& version);
// The record file and its sign-in answers as they are now (under the lock); none when the record
// file cannot be read or is missing.
std::optional<RecordFileVersion> RecordFileVersionNow(const std::string& path);

}  // namespace lumetra
