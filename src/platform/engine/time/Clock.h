#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/time/ClockSource.h"

namespace engine {

// The process-wide wall clock and the source every engine clock reads. Thread-safe.
// Ticks are 100 ns units since 0001-01-01 00:00:00; local ticks are UTC ticks plus the local
// offset at that moment.
class Clock {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
  // 1970-01-01 00:00:00.
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  Clock() = delete;

  // Installs the source; nullptr puts the system clocks back.
  static void SetSource(std::shared_ptr<ClockSource> source);
  static std::shared_ptr<ClockSource> Source();

  static int64_t UtcNowTicks();
  static int64_t LocalNowTicks();
  static int64_t UtcOffsetTicks(int64_t utcTicks);
  // Whole milliseconds / seconds since 1970-01-01 UTC (rounded down).
  static int64_t UnixMilliseconds();
  static int64_t UnixSeconds();
};

}  // namespace engine
