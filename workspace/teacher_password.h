#pragma once

#include <string>
#include <string_view>

#include "widgets/settings/program_settings.h"

namespace lumetra {

// The teacher password lives in the settings ("TeacherPassword") as an Argon2id hash string, never
// as the password itself. A school sets it for the whole machine, in the system-wide settings
// (written as root): when those hold it, it is the password and the user's own settings are not
// read, so that a student on a shared account cannot bring back the shipped default by deleting
// them. Otherwise the user's setting is in force, and while that is absent the hash of the shipped
// default password. The password is never logged or shown.

// How costly a new hash is: Interactive for passwords the program stores, Smallest for tests.
enum class HashCost { Interactive, Smallest };

// The Argon2id hash string of password, or empty when hashing failed (no memory).
std::string HashTeacherPassword(std::string_view password, HashCost cost = HashCost::Interactive);

// Whether a hash can be checked: an Argon2 hash string whose costs stay within a wide margin of
// those this program writes, so that checking a typed password against it cannot hang sign-in.
bool IsCheckableHash(std::string_view hash);

// The teacher password in force and where it comes from.
struct TeacherPasswordSetting {
  // System: the system file in the fixed folder (only root writes it); Added: the system file of
  // a folder that XDG_CONFIG_DIRS adds; User: the user's own settings.
  enum class Origin { System, Added, User, Default };
  Origin From = Origin::Default;
  std::string File;      // the settings file it comes from; empty for the default
  std::string Hash;      // empty when the settings in force cannot be read
  bool Damaged = false;  // unreadable, or no hash that can be checked: nobody signs in as teacher
};
TeacherPasswordSetting TeacherPasswordInForce();

// The hash in force (empty when its settings cannot be read).
std::string TeacherPasswordHash();

// Stores a hash as the teacher password in the user's settings (readable by the user only) or in
// the system-wide ones (readable by every user, so that their program can check against it); false
// when the settings could not be written.
bool StoreTeacherPasswordHash(const std::string& hash, SettingsScope scope = SettingsScope::User);

// How a typed password, without the blanks around it, compares with the teacher password: exact
// and case-sensitive, in constant time through the hash. Damaged: the setting in force cannot be
// checked, so nobody gets in.
enum class PasswordCheck { Right, Wrong, Damaged };
PasswordCheck CheckTeacherPassword(std::string_view typed);
bool IsTeacherPassword(std::string_view typed);

// What a user is told when the setting in force is damaged.
std::string DamagedPasswordMessage(const TeacherPasswordSetting& setting);

}  // namespace lumetra
