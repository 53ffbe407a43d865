#include "platform/engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/time/CivilTime.h"
#include "platform/engine/time/ClockSource.h"

namespace engine {
namespace {

TEST(ClockManualSource, UtcFollowsMonotonicUnlessFrozen) {
  ManualClockSource clock(10.0, 1000);
  clock.AdvanceMonotonic(1.5);
  EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 11.5);
  EXPECT_EQ(clock.UtcTicks(), 1000 + 15'000'000);

  clock.SetMonotonic(12.0);
  EXPECT_EQ(clock.UtcTicks(), 1000 + 20'000'000);

  clock.FreezeUtc(true);
  clock.AdvanceMonotonic(100.0);
  EXPECT_EQ(clock.UtcTicks(), 1000 + 20'000'000);

  // Wall-clock changes never move monotonic time.
  clock.AdvanceUtc(-5);
  clock.SetUtcTicks(42);
  EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 112.0);
  EXPECT_EQ(clock.UtcTicks(), 42);
}

// The offset rule of central Europe in 2024 around the spring change, 01:00 UTC on 31 March.
TEST(ClockFacade, LocalTimeFollowsAnOffsetRuleAcrossADaylightSavingChange) {
  const int64_t change = *CivilTime::ToTicks(2024, 3, 31, 1, 0, 0);
  auto source = std::make_shared<ManualClockSource>(0.0, change - Clock::TicksPerMinute);
  source->SetOffsetRule(
      [change](int64_t utc) { return (utc < change ? 1 : 2) * Clock::TicksPerHour; });
  Clock::SetSource(source);

  const CivilTime before = *CivilTime::FromTicks(Clock::LocalNowTicks());
  EXPECT_EQ(before.hour, 1);
  EXPECT_EQ(before.minute, 59);
  source->AdvanceMonotonic(60.0);
  const CivilTime after = *CivilTime::FromTicks(Clock::LocalNowTicks());
  EXPECT_EQ(after.hour, 3);
  EXPECT_EQ(after.minute, 0);
  EXPECT_EQ(Clock::UtcOffsetTicks(change - 1), Clock::TicksPerHour);
  EXPECT_EQ(Clock::UtcOffsetTicks(change), 2 * Clock::TicksPerHour);

  source->SetFixedOffset(-30 * Clock::TicksPerMinute);
  EXPECT_EQ(Clock::LocalNowTicks(), change - 30 * Clock::TicksPerMinute);
  Clock::SetSource(nullptr);
}

TEST(ClockFacade, UnixTimeFromTicksRoundsDown) {
  auto source = std::make_shared<ManualClockSource>(
      0.0, *CivilTime::ToTicks(2024, 1, 15, 12, 0, 0, 999) + 9999);
  Clock::SetSource(source);
  EXPECT_EQ(Clock::UnixSeconds(), 1705320000);
  EXPECT_EQ(Clock::UnixMilliseconds(), 1705320000999);
  EXPECT_EQ(Clock::Source(), source);

  source->SetUtcTicks(Clock::UnixEpochTicks - 1);
  EXPECT_EQ(Clock::UnixSeconds(), -1);
  EXPECT_EQ(Clock::UnixMilliseconds(), -1);
  Clock::SetSource(nullptr);
}

TEST(ClockFacade, NullSourceMeansTheSystemClock) {
  Clock::SetSource(std::make_shared<ManualClockSource>());
  Clock::SetSource(nullptr);
  EXPECT_NE(dynamic_cast<SystemClockSource*>(Clock::Source().get()), nullptr);
  const int64_t systemSeconds = static_cast<int64_t>(std::time(nullptr));
  EXPECT_NEAR(static_cast<double>(Clock::UnixSeconds()), static_cast<double>(systemSeconds), 5.0);
}

// Sets TZ for one test and puts the old value back.
class ClockSystemSource : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("TZ")) oldZone_ = old;
  }
  void TearDown() override {
    if (oldZone_) {
      setenv("TZ", oldZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  std::optional<std::string> oldZone_;
};

TEST_F(ClockSystemSource, OffsetHonoursTheZoneAndItsDaylightSaving) {
  SystemClockSource clock;
  const int64_t january = *CivilTime::ToTicks(2024, 1, 15, 12, 0, 0);
  const int64_t july = *CivilTime::ToTicks(2024, 7, 15, 12, 0, 0);

  // POSIX zone rules need no zone database: US Eastern time with its 2007 rules.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  EXPECT_EQ(clock.UtcOffsetTicks(january), -5 * Clock::TicksPerHour);
  EXPECT_EQ(clock.UtcOffsetTicks(july), -4 * Clock::TicksPerHour);

  setenv("TZ", "UTC0", 1);
  EXPECT_EQ(clock.UtcOffsetTicks(january), 0);
  EXPECT_EQ(clock.UtcOffsetTicks(july), 0);
}

}  // namespace
}  // namespace engine
