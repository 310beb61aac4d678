#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>

namespace lumetra::testing {

// A number of a text the program wrote or holds, with a point whatever the locale (std::stod
// would take the locale's decimal comma); leading blanks are skipped, nothing read is 0.
inline double ReadNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace lumetra::testing
