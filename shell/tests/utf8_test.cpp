/*
 * Checks the UTF-8 helpers and the percent decoder against exact expected bytes. Repair puts
 * U+FFFD in place of bad sequences, truncation counts bytes but stops at character boundaries, and
 * quoting combines the two, adding an ellipsis when text was dropped. Percent decoding may yield
 * bytes that are not UTF-8.
 */
#include "utf8.hpp"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

struct LossyCase {
  const char* name;
  std::string input;
  std::string expected;
};

// A truncated but so far valid prefix such as E2 82 collapses into one U+FFFD; in C0 AF or ED A0
// 80 each byte gets its own.
TEST(Utf8, InvalidSequencesBecomeReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  const LossyCase cases[] = {
      {"ascii", "hello", "hello"},
      {"valid multibyte", "\xD0\xB4\xD0\xB0 \xF0\x9F\x98\x80", "\xD0\xB4\xD0\xB0 \xF0\x9F\x98\x80"},
      {"lone continuation", "a\x80z", "a" + fffd + "z"},
      {"truncated 3-byte at end", "a\xE2\x82", "a" + fffd},
      {"overlong slash", "\xC0\xAF", fffd + fffd},
      {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
      {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      {"truncated 4-byte then ascii", "\xF0\x9F\x98x", fffd + "x"},
      {"invalid lead bytes", "\xFE\xFF", fffd + fffd},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_valid_utf8(c.input), c.expected) << c.name;
  }
}

TEST(Utf8, TruncationNeverSplitsACharacter) {
  const std::string two_byte = "\xD0\xB4";           // д
  const std::string four_byte = "\xF0\x9F\x98\x80";  // 😀
  EXPECT_EQ(truncate_utf8("abc", 200), "abc");
  EXPECT_EQ(truncate_utf8("abcdef", 3), "abc");
  EXPECT_EQ(truncate_utf8("a" + two_byte, 2), "a");
  // A limit of 5 would keep three of the emoji's four bytes, so the cut moves back to 2.
  EXPECT_EQ(truncate_utf8("ab" + four_byte, 5), "ab");
  EXPECT_EQ(truncate_utf8("ab" + four_byte + "c", 6), "ab" + four_byte);
  EXPECT_EQ(truncate_utf8(four_byte, 0), "");
}

TEST(Utf8, QuotableTextIsCutThenMadeValid) {
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(quotable_utf8("chat_local", 100), "chat_local");
  EXPECT_EQ(quotable_utf8("abcdef", 3), "abc…");
  EXPECT_EQ(quotable_utf8("a\xD0\xB4", 2), "a…");
  // The limit counts input bytes: two of three are kept, then each grows to three bytes, and the
  // ellipsis comes on top.
  EXPECT_EQ(quotable_utf8("\xFF\xFF\xFF", 2), fffd + fffd + "…");
  EXPECT_EQ(quotable_utf8("\xFF\xFF", 2), fffd + fffd);
}

// Malformed escapes pass through unchanged, and a plus sign does not become a space.
TEST(PercentDecode, KeepsTheDecodedBytesAsTheyAre) {
  const LossyCase cases[] = {
      {"plain", "scan_local_ai", "scan_local_ai"},
      {"escapes in either case", "plugin%3ashell%7Copen", "plugin:shell|open"},
      {"trailing blank", "chat_local%20", "chat_local "},
      {"escape at the very end", "ab%41", "abA"},
      {"bytes that are not UTF-8", "%FF%fe", "\xFF\xFE"},
      {"NUL", "a%00b", std::string("a\0b", 3)},
      {"not an escape", "100%", "100%"},
      {"one digit", "%4", "%4"},
      {"not hex", "%zz%4g", "%zz%4g"},
      {"plus", "a+b", "a+b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(percent_decode(c.input), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace corvanta
