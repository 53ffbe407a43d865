#include "platform/engine/time/Clock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/time/CivilTime.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/TimeZoneWatch.h"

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

// A clock that is read every frame reads the zone once; TZ may change between two readings.
TEST_F(ClockSystemSource, AZoneReadOnceStillFollowsAChangedTz) {
  SystemClockSource clock;
  const int64_t moment = *CivilTime::ToTicks(2024, 1, 15, 12, 0, 0);
  setenv("TZ", "UTC0", 1);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(clock.UtcOffsetTicks(moment), 0);
  setenv("TZ", "XST-3", 1);
  EXPECT_EQ(clock.UtcOffsetTicks(moment), 3 * Clock::TicksPerHour);
  setenv("TZ", "XST+2", 1);
  EXPECT_EQ(clock.UtcOffsetTicks(moment), -2 * Clock::TicksPerHour);
}

// The watch is driven with a fixed monotonic time of the test's choosing and a zone file of
// its own standing in for the system's.
class TimeZoneWatchTest : public ClockSystemSource {
 protected:
  void SetUp() override {
    ClockSystemSource::SetUp();
    unsetenv("TZ");
    Rewrite(std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
  void TearDown() override {
    std::filesystem::remove(zoneFile_);
    ClockSystemSource::TearDown();
  }
  void Rewrite(std::filesystem::file_time_type modified) {
    std::ofstream(zoneFile_, std::ios::binary | std::ios::trunc) << "zone " << ++version_;
    std::filesystem::last_write_time(zoneFile_, modified);
  }

  const std::filesystem::path zoneFile_ = std::filesystem::temp_directory_path() /
                                          ("orvessa-zone-" + std::to_string(::getpid()) + ".bin");
  int version_ = 0;
};

TEST_F(TimeZoneWatchTest, ReadsTheZoneOnceAndAgainOnlyWhenItCanHaveChanged) {
  TimeZoneWatch watch(zoneFile_.string());
  const double interval = TimeZoneWatch::CheckIntervalSeconds;
  EXPECT_TRUE(watch.NeedsReading(100.0));
  EXPECT_FALSE(watch.NeedsReading(100.0));
  EXPECT_FALSE(watch.NeedsReading(100.0 + interval));  // looked at; nothing changed

  // A changed system zone shows at the first look at the file after the interval, not before.
  Rewrite(std::filesystem::file_time_type::clock::now());
  EXPECT_FALSE(watch.NeedsReading(100.0 + interval * 1.5));
  EXPECT_TRUE(watch.NeedsReading(100.0 + interval * 2));
  EXPECT_FALSE(watch.NeedsReading(100.0 + interval * 3));

  // A changed TZ shows at once; while it is set, the system's file does not count.
  setenv("TZ", "UTC0", 1);
  EXPECT_TRUE(watch.NeedsReading(100.0 + interval * 3));
  EXPECT_FALSE(watch.NeedsReading(100.0 + interval * 3));
  Rewrite(std::filesystem::file_time_type::clock::now() + std::chrono::seconds(10));
  EXPECT_FALSE(watch.NeedsReading(100.0 + interval * 5));
  setenv("TZ", "XST-3", 1);
  EXPECT_TRUE(watch.NeedsReading(100.0 + interval * 5));
  unsetenv("TZ");
  EXPECT_TRUE(watch.NeedsReading(100.0 + interval * 5));

  // A zone file that goes away is a change too.
  std::filesystem::remove(zoneFile_);
  EXPECT_TRUE(watch.NeedsReading(100.0 + interval * 7));
  EXPECT_FALSE(watch.NeedsReading(100.0 + interval * 9));
}

}  // namespace
}  // namespace engine
