#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumetra {

// What a user answered at the sign-in that the record file's fixed records have no room for:
// student or teacher, and in a class or not. The file beside the record file keeps them,
// "<record file>.sign-in": one line of 24 bytes per record, in the record file's order, holding
// the record's 20-byte name field as the record holds it, "S" or "T", "y" or "n", a blank and a
// line feed. A line counts only while it names the record at its place, so a record file that was
// replaced or restored never lends one user's answers to another; a record without a line (one
// written before the file existed) has no answers recorded.
struct SignInAnswer {
  int Mode = 0;         // StudentMode or TeacherMode; 0 when not recorded
  std::string InClass;  // "yes" or "no"; empty when not recorded
};

constexpr int SignInLineSize = 24;
using SignInLine = std::array<unsigned char, SignInLineSize>;

std::string SignInAnswersPath(const std::string& recordPath);
// The line of a record's name field (its 20 bytes, blanks included) and the answers.
SignInLine MakeSignInLine(std::string_view nameField, int mode, std::string_view inClass);
// The answers a line holds for the record with this name field; none when it names another.
SignInAnswer ReadSignInLine(const unsigned char* line, std::string_view nameField);

}  // namespace lumetra
