#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumetra {

// Removes leading and trailing blanks (only the blank character; tabs and other text stay).
std::string Trim(std::string_view text);

// The text without its leading and trailing blanks, as a view into text. Every comparison of a
// field goes through here, so it is a plain loop the compiler can inline.
inline std::string_view TrimView(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

// A text field of fixed width: stores at most N characters, blank-padded to N. A longer text is
// cut when stored, so every cut of a fixed-width field happens here. Compare with Trimmed().
// The characters live inside the field itself, so making and copying fields never allocates.
template <std::size_t N>
class FixedText {
 public:
  FixedText() { text_.fill(' '); }
  FixedText(std::string_view text) { Assign(text); }  // NOLINT: assigning plain text is the point

  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  std::string Trimmed() const { return std::string(TrimmedView()); }
  std::string_view TrimmedView() const { return TrimView(Padded()); }
  std::string_view Padded() const { return {text_.data(), N}; }
  bool IsBlank() const { return TrimmedView().empty(); }
  static constexpr std::size_t Width() { return N; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }

 private:
  void Assign(std::string_view text) {
    const std::size_t kept = std::min(text.size(), N);
    std::copy_n(text.data(), kept, text_.begin());
    std::fill(text_.begin() + kept, text_.end(), ' ');
  }

  std::array<char, N> text_;
};

}  // namespace lumetra
