/*
 * Checks colour arithmetic, blending, HSV and text, and the conversions between float colours and
 * byte colours. Float components may leave the range 0 to 1 during arithmetic and are clamped only
 * on conversion to bytes. Rounding depends on the path: converting to Color32 rounds to the
 * nearest byte, while blending two Color32 values cuts the fraction off.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"

namespace {

using engine::Color;
using engine::Color32;

struct ByteCase {
  Color color;
  Color32 expected;
};

TEST(MathColorTest, ColorToColor32ClampsScalesAndRoundsHalfUp) {
  const ByteCase cases[] = {
      {{1, 0.5f, 0, 0.25f}, {255, 128, 0, 64}},           // 127.5 -> 128, 63.75 -> 64
      {{-0.5f, 1.5f, 0.002f, 0.998f}, {0, 255, 1, 254}},  // 0.51 -> 1, 254.49 -> 254
      {{0.2f, 0.4f, 0.6f, 0.8f}, {51, 102, 153, 204}},
  };
  for (const ByteCase& c : cases) {
    // The conversion is implicit, so a plain assignment is enough to clamp and round.
    const Color32 converted = c.color;
    EXPECT_EQ(converted.r, c.expected.r);
    EXPECT_EQ(converted.g, c.expected.g);
    EXPECT_EQ(converted.b, c.expected.b);
    EXPECT_EQ(converted.a, c.expected.a);
  }
}

TEST(MathColorTest, Color32ToColorDividesBy255AndRoundTrips) {
  const Color back = Color32(255, 128, 0, 51);
  EXPECT_FLOAT_EQ(back.r, 1.0f);
  EXPECT_FLOAT_EQ(back.g, 0.50196078f);
  EXPECT_FLOAT_EQ(back.b, 0.0f);
  EXPECT_FLOAT_EQ(back.a, 0.2f);
  // Dividing by 255 and scaling back lands within a tiny float error of the byte, so rounding
  // restores it; truncating could lose one whenever the product fell just short.
  for (int v = 0; v < 256; ++v) {
    const auto byte = static_cast<uint8_t>(v);
    const Color32 again = Color(Color32(byte, byte, byte, byte));
    ASSERT_EQ(again.r, byte);
  }
}

// 127.5 becomes 127 here but 128 when a Color is converted. The blended value itself is cut, also
// on a falling channel: 255 to 0 gives 127, not 255 less a truncated step of 127.
TEST(MathColorTest, Color32LerpTruncatesTheBlend) {
  const Color32 from(0, 10, 200, 255);
  const Color32 to(255, 20, 100, 0);
  const Color32 half = Color32::Lerp(from, to, 0.5f);
  EXPECT_EQ(half.r, 127);  // 127.5
  EXPECT_EQ(half.g, 15);
  EXPECT_EQ(half.b, 150);
  EXPECT_EQ(half.a, 127);  // 127.5
  const Color32 clamped = Color32::Lerp(from, to, 4.0f);
  EXPECT_EQ(clamped.r, 255);
  EXPECT_EQ(clamped.a, 0);
}

TEST(MathColorTest, ArithmeticAndApproximateEquality) {
  // Sums are not clamped: both sides are (1, 0, 1, 2), with alpha added like any other component.
  EXPECT_TRUE(Color::Red() + Color::Blue() == Color(2, 0, 1, 2) - Color(1, 0, 0, 0));
  EXPECT_TRUE(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0) == Color(0.5f, 0.25f, 0.2f, 0));
  EXPECT_TRUE(Color::White() * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(2.0f * Color::Gray() == Color(1, 1, 1, 2));
  EXPECT_TRUE(Color::White() / 4.0f == Color(0.25f, 0.25f, 0.25f, 0.25f));
  // Equality allows a small error: a difference of 9e-6 still counts as equal, 1.1e-5 does not.
  EXPECT_TRUE(Color(0, 0, 0, 1) == Color(9e-6f, 0, 0, 1));
  EXPECT_FALSE(Color(0, 0, 0, 1) == Color(0, 0, 0, 1 - 1.1e-5f));
  EXPECT_TRUE(Color::Black() != Color::Clear());
}

TEST(MathColorTest, LerpGrayscaleAndMaxComponent) {
  EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.25f) == Color(0.25f, 0.25f, 0.25f, 1));
  // Lerp limits the factor to 1, so 3 gives the end colour, while LerpUnclamped goes past it: 0.5
  // * 2 = 1.
  EXPECT_TRUE(Color::Lerp(Color::Black(), Color::Red(), 3.0f) == Color::Red());
  EXPECT_TRUE(Color::LerpUnclamped(Color::Black(), Color(0.5f, 0, 0, 1), 2.0f) ==
              Color(1, 0, 0, 1));
  // Weighted sum: 0.299 * 1 + 0.587 * 0.5 + 0.114 * 0.25 = 0.621. The maximum below leaves alpha
  // out, so 5 does not win.
  EXPECT_NEAR(Color(1, 0.5f, 0.25f).Grayscale(), 0.621f, 1e-6f);
  EXPECT_EQ(Color(0.2f, 0.9f, 0.4f, 5).MaxColorComponent(), 0.9f);
}

TEST(MathColorTest, HsvConversions) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  const Case cases[] = {
      {Color::Red(), 0, 1, 1},
      {Color::Green(), 1.0f / 3.0f, 1, 1},
      {Color::Blue(), 2.0f / 3.0f, 1, 1},
      {Color::Yellow(), 1.0f / 6.0f, 1, 1},
      {Color::Magenta(), 5.0f / 6.0f, 1, 1},
      {Color(0.5f, 0.25f, 1), 0.72222222f, 0.75f, 1},  // (4 + 0.25 / 0.75) / 6
      {Color(0.4f, 0.4f, 0.4f), 0, 0, 0.4f},
  };
  for (const Case& c : cases) {
    // Starting from -1, which no case expects, exposes an output that is never written; grey must
    // set hue and saturation to 0.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f);
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
    EXPECT_TRUE(Color::HSVToRGB(c.h, c.s, c.v) == Color(c.rgb.r, c.rgb.g, c.rgb.b, 1));
  }
  EXPECT_TRUE(Color::HSVToRGB(1.0f, 1, 1) == Color::Red());  // hue wraps
  EXPECT_TRUE(Color::HSVToRGB(0.5f, 1, 0.5f) == Color(0, 0.5f, 0.5f));
}

TEST(MathColorTest, ToStringHasThreeDecimals) {
  EXPECT_EQ(Color::Red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
  // 0.0625 is exact in binary and so a true tie at three decimals; it goes up to 0.063, where
  // rounding to even would give 0.062.
  EXPECT_EQ(Color(0.25f, 0.5f, 0.0625f, 0).ToString(), "RGBA(0.250, 0.500, 0.063, 0.000)");
}

}  // namespace
