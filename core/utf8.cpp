/*
 * Converts between UTF-8 bytes and code points, one character at a time; the validity check is the
 * decoder run from sequence to sequence until one is refused.
 */
#include "core/utf8.h"

namespace lumetra {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Needs i < text.size(). A return of 0 means no valid sequence starts at i, and code may then hold
// a partial value.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = i + 1; k < i + length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses overlong forms, so each character has one encoding: C1 81 gives 0x41, below the 0x80
  // that two bytes must reach.
  if (code < smallest || code > 0x10FFFF || surrogate) return 0;
  return length;
}

// Empty text passes.
bool IsUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    if ((length = DecodeUtf8(text, i, code)) == 0) return false;
  }
  return true;
}

// Latin-1 byte E9, passed as a code point, becomes C3 A9.
void AppendUtf8(std::string& text, char32_t code) {
  const auto add = [&](char32_t bits) { text += static_cast<char>(bits); };
  if (code < 0x80) {
    add(code);
  } else if (code < 0x800) {
    add(0xC0 | (code >> 6)), add(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    add(0xE0 | (code >> 12)), add(0x80 | ((code >> 6) & 0x3F)), add(0x80 | (code & 0x3F));
  } else {
    add(0xF0 | (code >> 18)), add(0x80 | ((code >> 12) & 0x3F));
    add(0x80 | ((code >> 6) & 0x3F)), add(0x80 | (code & 0x3F));
  }
}

}  // namespace lumetra
