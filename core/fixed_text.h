#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumetra {

// Removes leading and trailing blanks (only the blank character; tabs and other text stay).
std::string Trim(std::string_view text);

// A text field of fixed width: stores at most N characters, blank-padded to N. A longer text is
// cut when stored, so every cut of a fixed-width field happens here. Compare with Trimmed().
template <std::size_t N>
class FixedText {
 public:
  FixedText() : text_(N, ' ') {}
  FixedText(std::string_view text) { Assign(text); }  // NOLINT: assigning plain text is the point

  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  std::string Trimmed() const { return Trim(text_); }
  const std::string& Padded() const { return text_; }
  bool IsBlank() const { return Trimmed().empty(); }
  static constexpr std::size_t Width() { return N; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }

 private:
  void Assign(std::string_view text) {
    text_.assign(text.substr(0, N));
    text_.resize(N, ' ');
  }

  std::string text_;
};

}  // namespace lumetra
