#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumetra {

// UTF-8 as the files of the program hold it (user names, problem texts), checked strictly.

// The length of the UTF-8 sequence at text[i], with its code point; 0 when the bytes there are
// not valid UTF-8 (a bad lead byte, a missing continuation, an overlong form, a surrogate, beyond
// U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code);
// Whether the whole text is valid UTF-8.
bool IsUtf8(std::string_view text);
// Appends one code point in UTF-8.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace lumetra
