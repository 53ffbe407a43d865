/*
 * Supplies the time from the operating system or from values set by hand. The system source
 * converts steady, system and local-zone readings to seconds or ticks. The manual source changes
 * its state under one mutex, and both ways of moving monotonic time go through
 * MoveMonotonicLocked, which carries UTC along.
 */
#include "platform/engine/time/ClockSource.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "platform/engine/time/Clock.h"
#include "platform/engine/time/TickMath.h"

namespace engine {

namespace {

int64_t SecondsToTicks(double seconds) {
  // Rounds to the nearest tick, as a truncated binary fraction could lose one; 0.1 seconds gives
  // 1000000.
  return static_cast<int64_t>(std::llround(seconds * static_cast<double>(Clock::TicksPerSecond)));
}

}  // namespace

SystemClockSource::SystemClockSource() : start_(std::chrono::steady_clock::now()) {}

double SystemClockSource::MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClockSource::UtcTicks() {
  const auto sinceUnixEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // One tick is 100 nanoseconds.
  return Clock::UnixEpochTicks + FloorDivide(sinceUnixEpoch.count(), 100);
}

int64_t SystemClockSource::UtcOffsetTicks(int64_t utcTicks) {
  const time_t unixSeconds =
      static_cast<time_t>(FloorDivide(utcTicks - Clock::UnixEpochTicks, Clock::TicksPerSecond));
  {
    // localtime_r keeps the zone it read first; tzset reads it again.
    std::lock_guard lock(zoneMutex_);
    if (zoneWatch_.NeedsReading(MonotonicSeconds())) tzset();
  }
  std::tm local{};
  // A moment the library cannot convert is treated as having no offset.
  if (localtime_r(&unixSeconds, &local) == nullptr) return 0;
  // tm_gmtoff is in seconds east of UTC, so 3600 becomes 36000000000 ticks.
  return static_cast<int64_t>(local.tm_gmtoff) * Clock::TicksPerSecond;
}

ManualClockSource::ManualClockSource(double monotonicSeconds, int64_t utcTicks)
    : monotonic_(monotonicSeconds), utcTicks_(utcTicks) {}

double ManualClockSource::MonotonicSeconds() {
  // Acquire pairs with the release store in MoveMonotonicLocked.
  return monotonic_.load(std::memory_order_acquire);
}

int64_t ManualClockSource::UtcTicks() {
  std::lock_guard lock(mutex_);
  return utcTicks_;
}

int64_t ManualClockSource::UtcOffsetTicks(int64_t utcTicks) {
  OffsetRule rule;
  {
    std::lock_guard lock(mutex_);
    if (!offsetRule_) return fixedOffset_;
    rule = offsetRule_;
  }
  // Called outside the lock: a rule may read this clock.
  return rule(utcTicks);
}

void ManualClockSource::SetMonotonic(double seconds) {
  std::lock_guard lock(mutex_);
  MoveMonotonicLocked(seconds);
}

void ManualClockSource::AdvanceMonotonic(double seconds) {
  std::lock_guard lock(mutex_);
  // Relaxed is enough here because writers of monotonic_ hold the mutex.
  MoveMonotonicLocked(monotonic_.load(std::memory_order_relaxed) + seconds);
}

// The caller must hold mutex_. UTC moves first because the difference needs the old monotonic
// value: going from 1.0 to 1.5 adds 5000000 ticks, and going back subtracts them.
void ManualClockSource::MoveMonotonicLocked(double newSeconds) {
  if (!utcFrozen_)
    utcTicks_ += SecondsToTicks(newSeconds - monotonic_.load(std::memory_order_relaxed));
  monotonic_.store(newSeconds, std::memory_order_release);
}

void ManualClockSource::SetUtcTicks(int64_t ticks) {
  std::lock_guard lock(mutex_);
  utcTicks_ = ticks;
}

void ManualClockSource::AdvanceUtc(int64_t ticks) {
  std::lock_guard lock(mutex_);
  utcTicks_ += ticks;
}

void ManualClockSource::FreezeUtc(bool frozen) {
  std::lock_guard lock(mutex_);
  utcFrozen_ = frozen;
}

void ManualClockSource::SetFixedOffset(int64_t offsetTicks) {
  std::lock_guard lock(mutex_);
  fixedOffset_ = offsetTicks;
  // UtcOffsetTicks prefers a rule, so one left in place would hide the fixed offset.
  offsetRule_ = nullptr;
}

void ManualClockSource::SetOffsetRule(OffsetRule rule) {
  std::lock_guard lock(mutex_);
  offsetRule_ = std::move(rule);
  // Without this, an empty rule would bring back an earlier fixed offset instead of 0.
  fixedOffset_ = 0;
}

}  // namespace engine
