/*
 * Checks the arithmetic of a wait: turning float seconds into the double that the same decimal
 * would give, and deciding whether a clock has reached its deadline.
 */
#include "platform/engine/routine/SecondsWait.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::seconds_wait {
namespace {

TEST(SecondsWaitTest, WrittenSecondsAreTheDecimalTheCallerWrote) {
  struct Case {
    float seconds;
    double written;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Widening 0.3f directly gives about 0.300000012, which the exact compare below would reject.
  // Negative values and NaN come out as zero, while positive infinity stays infinite.
  const Case cases[] = {
      {0.3f, 0.3},  {0.02f, 0.02}, {1.0f, 1.0}, {1e-7f, 1e-7}, {0.0f, 0.0},
      {-0.0f, 0.0}, {-2.0f, 0.0},  {nan, 0.0},  {-inf, 0.0},   {inf, static_cast<double>(inf)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds);
    EXPECT_EQ(WrittenSeconds(c.seconds), c.written);
  }
}

// Ten frames of 0.1 s summed in double read 0.9999999999999999: due at 1 all the same.
TEST(SecondsWaitTest, AClockAHairShortOfTheDeadlineIsDue) {
  double clock = 0.0;
  for (int frame = 0; frame < 10; ++frame) clock += 0.1;
  ASSERT_LT(clock, 1.0);
  EXPECT_TRUE(IsDue(clock, 1.0));
  EXPECT_TRUE(IsDue(1.0 - kClockTolerance, 1.0));
  EXPECT_FALSE(IsDue(1.0 - 2 * kClockTolerance, 1.0));
  // An infinite deadline is not reached even by a huge clock.
  EXPECT_FALSE(IsDue(1e300, std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace engine::seconds_wait
