/*
 * Serves the engine's wall-clock readings from one replaceable source. The mutex covers just the
 * swap or copy of the pointer, so the source's own methods run outside it.
 */
#include "platform/engine/time/Clock.h"

#include <mutex>
#include <utility>

#include "platform/engine/time/TickMath.h"

namespace engine {

namespace {

struct ClockState {
  std::mutex mutex;
  std::shared_ptr<ClockSource> source = std::make_shared<SystemClockSource>();
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

void Clock::SetSource(std::shared_ptr<ClockSource> source) {
  if (!source) source = std::make_shared<SystemClockSource>();
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.source = std::move(source);
}

// Returns a shared copy, so a source replaced during a reading stays alive until the reader is
// done.
std::shared_ptr<ClockSource> Clock::Source() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  return state.source;
}

int64_t Clock::UtcNowTicks() {
  return Source()->UtcTicks();
}

int64_t Clock::LocalNowTicks() {
  // One source gives both values, so a concurrent SetSource cannot mix two clocks.
  const std::shared_ptr<ClockSource> source = Source();
  const int64_t utc = source->UtcTicks();
  return utc + source->UtcOffsetTicks(utc);
}

int64_t Clock::UtcOffsetTicks(int64_t utcTicks) {
  return Source()->UtcOffsetTicks(utcTicks);
}

int64_t Clock::UnixMilliseconds() {
  // Rounding down matters before 1970: one tick earlier gives -1, not 0.
  return FloorDivide(UtcNowTicks() - UnixEpochTicks, TicksPerMillisecond);
}

int64_t Clock::UnixSeconds() {
  return FloorDivide(UtcNowTicks() - UnixEpochTicks, TicksPerSecond);
}

}  // namespace engine
