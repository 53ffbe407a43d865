#include "platform/engine/core/AsciiText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// One text through every helper: what Trim keeps, what ToLower makes of it, and whether it
// equals `other` with letter case ignored.
struct AsciiCase {
  const char* what;
  std::string text;
  std::string other;
  std::string trimmed;
  std::string lowered;
  bool equalsOther;
};

TEST(AsciiTextTest, TrimLowerAndCompare) {
  const AsciiCase cases[] = {
      {"plain word", "True", "tRUE", "True", "true", true},
      {"every C white space", " \t\n\v\f\rx \t\n\v\f\r", "X", "x", " \t\n\v\f\rx \t\n\v\f\r",
       false},
      {"inner white space stays", "  a b  ", "  A B  ", "a b", "  a b  ", true},
      {"only white space", " \r\n ", " \r\n ", "", " \r\n ", true},
      {"empty", "", "", "", "", true},
      {"lengths differ", "yes", "yes ", "yes", "yes", false},
      // A NUL, a no-break space in UTF-8 and the 0x85 byte are not white space.
      {"NUL is no space", "\0a\0"s, "\0A\0"s, "\0a\0"s, "\0a\0"s, true},
      {"UTF-8 no-break space", "\xC2\xA0x\xC2\xA0", "\xC2\xA0X\xC2\xA0", "\xC2\xA0x\xC2\xA0",
       "\xC2\xA0x\xC2\xA0", true},
      {"next-line byte", "\x85x", "\x85x", "\x85x", "\x85x", true},
      // Letters outside ASCII keep their case: U+00C4 against U+00E4.
      {"non-ASCII letters", "\xC3\x84", "\xC3\xA4", "\xC3\x84", "\xC3\x84", false},
      {"Latin-1 capital byte", "\xC4", "\xE4", "\xC4", "\xC4", false},
      // The neighbours of the letters differ from each other by 32 too, and are no letters.
      {"at sign and grave accent", "@[\\]^", "`{|}~", "@[\\]^", "@[\\]^", false},
      {"whole alphabet", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", true},
      {"digits and signs", "+1.5e-3", "+1.5E-3", "+1.5e-3", "+1.5e-3", true},
  };
  for (const AsciiCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::ascii::Trim(c.text), c.trimmed);
    EXPECT_EQ(engine::ascii::ToLower(c.text), c.lowered);
    EXPECT_EQ(engine::ascii::EqualsIgnoringCase(c.text, c.other), c.equalsOther);
    EXPECT_EQ(engine::ascii::EqualsIgnoringCase(c.other, c.text), c.equalsOther);
  }
}

}  // namespace
