#pragma once

#include <cstdint>
#include <string>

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

// Looks up the global UserName in the user record file (created empty when missing): true, with
// UserRec, RecordNo and RecordStatus 1, when a record has that name. Sets RecordCount.
bool LoadUserRecord(TutorState& state, UserDialogs& dialogs);
// Prepares a new user's record from UserName and TodayDate (RecordStatus 2).
void InitUserRecord(TutorState& state);
// Writes UserRec back: over its own record when found, appended when new; nothing otherwise.
void SaveUserRecord(TutorState& state, UserDialogs& dialogs);

}  // namespace lumetra
