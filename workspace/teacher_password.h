#pragma once

#include <string>
#include <string_view>

namespace lumetra {

// The teacher password lives in the settings ("TeacherPassword") as an Argon2id hash string, never
// as the password itself. While the setting is absent, the hash of the shipped default password is
// in force. The password is never logged or shown.

// How costly a new hash is: Interactive for passwords the program stores, Smallest for tests.
enum class HashCost { Interactive, Smallest };

// The Argon2id hash string of password, or empty when hashing failed (no memory).
std::string HashTeacherPassword(std::string_view password, HashCost cost = HashCost::Interactive);

// The hash in force: the setting's, or the shipped default's.
std::string TeacherPasswordHash();

// Stores a hash as the teacher password; false when the settings could not be written.
bool StoreTeacherPasswordHash(const std::string& hash);

// Whether typed, without the blanks around it, is the teacher password (exact and case-sensitive,
// compared in constant time through the hash).
bool IsTeacherPassword(std::string_view typed);

}  // namespace lumetra
