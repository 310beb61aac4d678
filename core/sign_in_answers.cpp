/*
 * Converts sign-in answers to and from fixed-width lines, where writer and reader share the same
 * offsets and the name field ties a line to its record.
 */
#include "core/sign_in_answers.h"

#include <algorithm>
#include <cstring>

#include "core/shared_state.h"
#include "core/user_record.h"

namespace lumetra {

namespace {

constexpr std::size_t kNameWidth = decltype(UserRecord::UserName)::Width();
constexpr std::size_t kModeAt = kNameWidth;
constexpr std::size_t kClassAt = kNameWidth + 1;
// The class letter, a blank and the line feed fill the last three bytes: 21 + 3 = 24.
static_assert(kClassAt + 3 == SignInLineSize);

}  // namespace

std::string SignInAnswersPath(const std::string& recordPath) { return recordPath + ".sign-in"; }

SignInLine MakeSignInLine(std::string_view nameField, int mode, std::string_view inClass) {
  SignInLine line{};
  line.fill(' ');
  // A longer name is cut so that it cannot reach the mode byte.
  std::copy_n(nameField.begin(), std::min(nameField.size(), kNameWidth), line.begin());
  line[kModeAt] = mode == TeacherMode ? 'T' : mode == StudentMode ? 'S' : ' ';
  line[kClassAt] = inClass == "yes" ? 'y' : inClass == "no" ? 'n' : ' ';
  line[SignInLineSize - 1] = '\n';
  return line;
}

SignInAnswer ReadSignInLine(const unsigned char* line, std::string_view nameField) {
  // The size is tested first because memcmp reads the full width.
  if (nameField.size() != kNameWidth || std::memcmp(line, nameField.data(), kNameWidth) != 0) return {};
  SignInAnswer answer;
  answer.Mode = line[kModeAt] == 'T' ? TeacherMode : line[kModeAt] == 'S' ? StudentMode : 0;
  answer.InClass = line[kClassAt] == 'y' ? "yes" : line[kClassAt] == 'n' ? "no" : "";
  return answer;
}

}  // namespace lumetra
