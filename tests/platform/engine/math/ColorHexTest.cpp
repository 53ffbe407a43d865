#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "platform/engine/math/Color.h"

namespace color_hex_test {

using engine::Color;

struct HexCase {
  const char* text;
  std::optional<Color> expected;
};

// Each component is its byte over 255 in single precision: 0x05 = 5, 0x87 = 135, 0xFF = 255.
TEST(MathColorHexTest, HexTextGivesEachByteOver255AndRefusesAnyOtherText) {
  const HexCase cases[] = {
      {"#0587FF", Color(5.0f / 255.0f, 135.0f / 255.0f, 1.0f, 1.0f)},
      {"#0587ff", Color(5.0f / 255.0f, 135.0f / 255.0f, 1.0f, 1.0f)},  // lower case
      {"#FF000080", Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f)},         // with alpha
      {"#000000", Color(0.0f, 0.0f, 0.0f, 1.0f)},                      // opaque black
      {"0587FF", std::nullopt},                                        // no '#'
      {"#0587F", std::nullopt},                                        // five digits
      {"#0587FF0", std::nullopt},                                      // seven digits
      {"#0587FG", std::nullopt},                                       // not a hex digit
      {"#", std::nullopt},
      {"", std::nullopt},
      {"#0587FF ", std::nullopt},  // trailing blank
  };
  for (const HexCase& c : cases) {
    const std::optional<Color> parsed = Color::FromHex(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << "'" << c.text << "'";
    if (!parsed) continue;
    EXPECT_FLOAT_EQ(parsed->r, c.expected->r) << c.text;
    EXPECT_FLOAT_EQ(parsed->g, c.expected->g) << c.text;
    EXPECT_FLOAT_EQ(parsed->b, c.expected->b) << c.text;
    EXPECT_FLOAT_EQ(parsed->a, c.expected->a) << c.text;
  }
}

}  // namespace color_hex_test
