#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/engine/time/TimeZoneWatch.h"

namespace engine {

// Where every clock of the engine reads the time. The app uses the system clocks; tests install
// a manual source so frame timing and wall-clock dates are fixed.
// Wall-clock values are ticks: 100 ns units since 0001-01-01 00:00:00 (proleptic Gregorian).
class ClockSource {
 public:
  virtual ~ClockSource() = default;

  // Seconds on a clock that never jumps or runs backwards; only differences are meaningful.
  virtual double MonotonicSeconds() = 0;
  // The current UTC wall-clock time in ticks.
  virtual int64_t UtcTicks() = 0;
  // Local time minus UTC at the UTC moment utcTicks, in ticks (positive east of Greenwich).
  virtual int64_t UtcOffsetTicks(int64_t utcTicks) = 0;
};

// The operating system's clocks: the steady clock for monotonic time (counted from the
// construction of this source), the system clock for UTC, and the local time zone for the
// offset. The offset is looked up for the moment asked about, so daylight saving changes are
// honoured; the zone itself is read again only when it can have changed (TimeZoneWatch): a
// changed TZ at the next reading, a changed system zone within a few seconds.
class SystemClockSource final : public ClockSource {
 public:
  SystemClockSource();
  double MonotonicSeconds() override;
  int64_t UtcTicks() override;
  int64_t UtcOffsetTicks(int64_t utcTicks) override;

 private:
  std::chrono::steady_clock::time_point start_;
  std::mutex zoneMutex_;
  TimeZoneWatch zoneWatch_;
};

// A clock that moves only when told to, for tests. Thread-safe.
//
// Rule between the two clocks: UTC follows monotonic time. Every change of monotonic time
// (SetMonotonic or AdvanceMonotonic) moves UTC by the same amount, unless UTC is frozen with
// FreezeUtc(true). SetUtcTicks and AdvanceUtc move only UTC, the way a wall-clock adjustment
// leaves a steady clock alone.
//
// The offset is fixed (0 by default) or given by a rule over the UTC moment, which lets a test
// model a daylight-saving change.
class ManualClockSource final : public ClockSource {
 public:
  using OffsetRule = std::function<int64_t(int64_t utcTicks)>;

  // 2020-01-01 00:00:00 UTC: a plain date, far from any range limit.
  static constexpr int64_t DefaultUtcTicks = 637134336000000000;

  explicit ManualClockSource(double monotonicSeconds = 0.0, int64_t utcTicks = DefaultUtcTicks);

  double MonotonicSeconds() override;
  int64_t UtcTicks() override;
  int64_t UtcOffsetTicks(int64_t utcTicks) override;

  void SetMonotonic(double seconds);
  void AdvanceMonotonic(double seconds);
  void SetUtcTicks(int64_t ticks);
  void AdvanceUtc(int64_t ticks);
  // While frozen, monotonic changes leave UTC where it is.
  void FreezeUtc(bool frozen);

  // A constant offset; replaces any rule.
  void SetFixedOffset(int64_t offsetTicks);
  // An offset computed from the UTC moment; an empty rule means offset 0.
  void SetOffsetRule(OffsetRule rule);

 private:
  void MoveMonotonicLocked(double newSeconds);

  std::mutex mutex_;
  // Written under mutex_ (UTC moves with it) but read without it: the frame clock reads real
  // time once per call, and a reading needs no other field.
  std::atomic<double> monotonic_;
  int64_t utcTicks_;
  bool utcFrozen_ = false;
  int64_t fixedOffset_ = 0;
  OffsetRule offsetRule_;
};

}  // namespace engine
