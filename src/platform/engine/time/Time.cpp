/*
 * Forwards static time readings and settings to the current FrameClock, which is looked up afresh
 * on every call, so no state is held here. Readings go through a pointer to a clock getter and are
 * narrowed to float last; limits on the values set are left to the clock.
 */
#include "platform/engine/time/Time.h"

#include <cmath>

namespace engine {

namespace {

// The current clock's value, or 0 with none alive.
template <typename Reading>
double Read(Reading reading) {
  const FrameClock* clock = FrameClock::Current();
  return clock ? (clock->*reading)() : 0.0;
}

// A float argument widens to double on the way: 0.02F reaches the clock as about 0.01999999955,
// not 0.02.
template <typename Setter>
void Write(Setter setter, double value) {
  if (FrameClock* clock = FrameClock::Current()) (clock->*setter)(value);
}

}  // namespace

float Time::DeltaTime() {
  return static_cast<float>(Read(&FrameClock::DeltaTime));
}
float Time::UnscaledDeltaTime() {
  return static_cast<float>(Read(&FrameClock::UnscaledDeltaTime));
}
float Time::TimeSeconds() {
  return static_cast<float>(TimeAsDouble());
}
double Time::TimeAsDouble() {
  return Read(&FrameClock::TimeAsDouble);
}
float Time::UnscaledTime() {
  return static_cast<float>(UnscaledTimeAsDouble());
}
double Time::UnscaledTimeAsDouble() {
  return Read(&FrameClock::UnscaledTimeAsDouble);
}

int Time::FrameCount() {
  const FrameClock* clock = FrameClock::Current();
  return clock ? clock->FrameCount() : 0;
}

float Time::TimeScale() {
  return static_cast<float>(Read(&FrameClock::TimeScale));
}
void Time::SetTimeScale(float scale) {
  Write(&FrameClock::SetTimeScale, scale);
}
float Time::FixedDeltaTime() {
  return static_cast<float>(Read(&FrameClock::FixedDeltaTime));
}
void Time::SetFixedDeltaTime(float seconds) {
  Write(&FrameClock::SetFixedDeltaTime, seconds);
}
float Time::FixedTime() {
  return static_cast<float>(FixedTimeAsDouble());
}
double Time::FixedTimeAsDouble() {
  return Read(&FrameClock::FixedTimeAsDouble);
}
float Time::MaximumDeltaTime() {
  return static_cast<float>(Read(&FrameClock::MaximumDeltaTime));
}
void Time::SetMaximumDeltaTime(float seconds) {
  Write(&FrameClock::SetMaximumDeltaTime, seconds);
}

float Time::TimeSinceLevelLoad() {
  return static_cast<float>(Read(&FrameClock::TimeSinceLevelLoad));
}

void Time::ResetLevelLoadTime() {
  if (FrameClock* clock = FrameClock::Current()) clock->ResetLevelLoadTime();
}

bool Time::InFixedTimeStep() {
  const FrameClock* clock = FrameClock::Current();
  return clock && clock->InFixedTimeStep();
}

float Time::FixedFrameDelta() {
  return static_cast<float>(Read(&FrameClock::FixedFrameDelta));
}
void Time::SetFixedFrameDelta(float seconds) {
  Write(&FrameClock::SetFixedFrameDelta, seconds);
}

// Rounding matters because a delta that was set as a float is slightly off, and truncating could
// turn 60 into 59. A delta of 0.03 reads as 33; one above 2 seconds rounds to 0, the same reading
// as off.
int Time::FixedFrameRate() {
  const double delta = Read(&FrameClock::FixedFrameDelta);
  return delta > 0.0 ? static_cast<int>(std::lround(1.0 / delta)) : 0;
}

// The quotient goes to the clock as a double, skipping the float setter, so 1 / 60 keeps its full
// precision. Rates of 0 or below must become 0.0 here, since the clock ignores a negative delta
// and would keep the old one.
void Time::SetFixedFrameRate(int framesPerSecond) {
  Write(&FrameClock::SetFixedFrameDelta, framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0);
}

}  // namespace engine
