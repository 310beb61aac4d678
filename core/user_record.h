#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"

namespace lumetra {

struct TutorState;
class UserDialogs;

// One user's record of the user record file: 52 bytes on disk.
struct UserRecord {
  FixedText<20> UserName;  // Latin-1 bytes, as stored in the file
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

constexpr int UserRecordSize = 52;
inline constexpr const char* UserRecordFile = "s_rec1.dat";

}  // namespace lumetra

namespace lumetra {

// The file holds single-byte Latin-1 text: UTF-8 text with every character outside Latin-1 (and
// every byte that is not valid UTF-8) as "?".
std::string ToLatin1(std::string_view utf8);

// Every procedure below opens the file (creating it empty when missing), holds an advisory lock
// until it closes it, and shows "File Error" (title "User Record") on any failing step, going on
// with what the failure leaves possible. Only whole 52-byte records are read; a trailing fragment
// of a damaged file is not a record. Tests pass their own path; the program uses the default, in
// the working directory.

// Looks up the global UserName in the file: true, with UserRec, RecordNo and RecordStatus 1, when
// a record has that name (trimmed, case-sensitive). Sets RecordCount to the records in the file.
// Without a match UserRec holds the last record read.
bool LoadUserRecord(TutorState& state, UserDialogs& dialogs,
                    const std::string& path = UserRecordFile);
// Prepares a new user's record from UserName and TodayDate (RecordStatus 2).
void InitUserRecord(TutorState& state);
// Writes UserRec back, flushed to the disk: over its own record when found (RecordStatus 1);
// appended at the file's end as it is now when new (RecordStatus 2), after which the record counts
// as found, so a second save rewrites it. Any other status writes nothing.
void SaveUserRecord(TutorState& state, UserDialogs& dialogs,
                    const std::string& path = UserRecordFile);
// All records of the file in file order, for the users' report.
std::vector<UserRecord> ReadUserRecords(UserDialogs& dialogs,
                                        const std::string& path = UserRecordFile);

}  // namespace lumetra
