#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/tutor_state.h"
#include "core/user_record.h"
#include "tests/support/recording_dialogs.h"

namespace lumetra::testing {

// 52 bytes as the file holds them, built by hand: name and date blank-padded, then the eleven
// statuses as 16-bit little-endian integers.
inline std::string RecordBytes(const std::string& name, const std::string& date,
                               const std::array<int, 11>& statuses) {
  std::string bytes = name + std::string(20 - name.size(), ' ') + date;
  for (const int status : statuses) {
    const auto value = static_cast<std::uint16_t>(status);
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
  }
  return bytes;
}

// A class of four in the record file: names as typed (UTF-8) and as stored (Latin-1), in file
// order, with every status of the model among them and a damaged record (77 and -3).
struct FixtureStudent {
  std::string Typed;
  std::string Stored;
  std::string Date;
  std::array<int, 11> Statuses;  // Mean, SD, Z-score, S-Score, Percent, Compare, Transform,
                                 // Value, Score, Freq, Range
};

inline const std::vector<FixtureStudent>& ClassOfFour() {
  static const std::vector<FixtureStudent> students = {
      {"Dan", "Dan", "02-01-2024", {1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}},
      {"Ann", "Ann", "01-10-2024", {2, 1, 3, 0, 4, 0, 0, 2, 0, 1, 0}},
      {"Cl\u00e9o", "Cl\xe9o", "03-05-2024", {77, 2, 2, 0, 2, 0, 0, 2, 2, 0, -3}},
      {"bob", "bob", "01-22-2024", {3, 3, 0, 0, 2, 0, 0, 2, 0, 0, 0}},
  };
  return students;
}

// Writes the record file of these students, into the working directory unless told.
inline void WriteRecordFile(const std::vector<FixtureStudent>& students,
                            const std::string& path = "s_rec1.dat") {
  std::ofstream file(path, std::ios::binary);
  for (const FixtureStudent& s : students) file << RecordBytes(s.Stored, s.Date, s.Statuses);
}

// Signs a user in and saves the record as a run of the program does at its end, with the user's
// answers at the sign-in (student or teacher, in a class or not); a new user's record is appended.
inline void SaveSignedInUser(const std::string& name, int mode, const std::string& inClass,
                             const std::string& path = "s_rec1.dat") {
  TutorState state;
  state.UserName = name;
  state.UserMode = mode;
  state.InClass = inClass;
  state.TodayDate = "03-15-2024";
  RecordingDialogs quiet;
  if (!LoadUserRecord(state, quiet, path)) {
    ++state.RecordCount;
    InitUserRecord(state);
  }
  WriteUserRecord(state, path);
}

}  // namespace lumetra::testing
