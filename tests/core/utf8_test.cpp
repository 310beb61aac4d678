#include "core/utf8.h"

#include <gtest/gtest.h>

namespace lumetra {
namespace {

// Every length of sequence decodes to its code point and encodes back to the same bytes; every
// kind of broken sequence is refused.
TEST(Utf8, DecodesAndEncodesEveryLengthAndRefusesBrokenSequences) {
  const struct {
    std::string_view bytes;
    char32_t code;
  } valid[] = {{"a", U'a'}, {"\xC3\xA9", U'\u00E9'}, {"\xE2\x82\xAC", U'\u20AC'},
               {"\xF0\x9D\x84\x9E", U'\U0001D11E'}, {"\xF4\x8F\xBF\xBF", U'\U0010FFFF'}};
  for (const auto& c : valid) {
    char32_t code = 0;
    EXPECT_EQ(DecodeUtf8(c.bytes, 0, code), c.bytes.size());
    EXPECT_EQ(code, c.code);
    std::string encoded;
    AppendUtf8(encoded, c.code);
    EXPECT_EQ(encoded, c.bytes);
    EXPECT_TRUE(IsUtf8(c.bytes));
  }
  for (const std::string_view broken :
       {"\x80", "\xC3", "\xC3\x28", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "\xF8\x88\x80\x80\x80", "\xFF", "\xE2\x82"}) {
    char32_t code = 0;
    EXPECT_EQ(DecodeUtf8(broken, 0, code), 0u) << testing::PrintToString(broken);
    EXPECT_FALSE(IsUtf8(std::string("ok ") + std::string(broken)));
  }
  EXPECT_TRUE(IsUtf8(""));
}

}  // namespace
}  // namespace lumetra
