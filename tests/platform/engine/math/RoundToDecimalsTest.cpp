// Rounding a float through its 7-digit decimal form to a number of places, halves to even.
#include "platform/engine/math/RoundToDecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::RoundToDecimals;

TEST(RoundToDecimalsTest, RoundsTheSevenDigitFormHalvesToEven) {
  struct Case {
    const char* what;
    float value;
    int decimals;
    float expected;
  };
  const Case cases[] = {
      {"grid column 1", -3.2666667f, 4, -3.2667f},
      {"grid row 1", 2.7692308f, 4, 2.7692f},
      {"one place", 1.04f, 1, 1.0f},
      {"exact tie down to even", 0.125f, 2, 0.12f},
      {"exact tie up to even", 0.375f, 2, 0.38f},
      {"negative tie", -2.5f, 0, -2.0f},
      // Stored just below the tie, but its 7-digit form is the tie itself.
      {"tie only in 7 digits, up", 2.675f, 2, 2.68f},
      {"tie only in 7 digits, stored above", 0.00125f, 4, 0.0012f},
      {"tie only in 7 digits, stored below", 0.00015f, 4, 0.0002f},
      // The eighth digit is gone before the places are counted.
      {"eighth digit dropped", 1.0000001f, 7, 1.0f},
      {"seventh digit tie goes to even", 1234567.5f, 0, 1234568.0f},
      {"seventh digit tie stays even", 1234568.5f, 0, 1234568.0f},
      {"large values keep 7 digits", 123456789.0f, 2, 123456800.0f},
      {"below half of the last place", 0.00004f, 4, 0.0f},
      {"exactly half of the last place", 0.00005f, 4, 0.0f},
      {"more places than digits", 3.25f, 6, 3.25f},
      {"negative places count as none", 2.5f, -1, 2.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected) << c.what;
  }
}

TEST(RoundToDecimalsTest, ValuesWithoutDigitsComeBackAsTheyWere) {
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(RoundToDecimals(infinity, 2), infinity);
  EXPECT_EQ(RoundToDecimals(-infinity, 2), -infinity);
  EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<float>::quiet_NaN(), 2)));
  EXPECT_TRUE(std::signbit(RoundToDecimals(-0.0f, 2)));
  // A negative value that rounds to zero keeps its sign.
  EXPECT_TRUE(std::signbit(RoundToDecimals(-0.00001f, 2)));
  EXPECT_EQ(RoundToDecimals(-0.00001f, 2), 0.0f);
}

}  // namespace
