#pragma once

// FrameClock lives in its own header; it is included here because the two are used together.

#include "platform/engine/time/FrameClock.h"

namespace engine {

// The frame-time values of the running player, read from FrameClock::Current(). With no frame
// clock alive every reading is 0 and every setter does nothing. Main thread only.
// Floats are what most callers read; the AsDouble forms keep full precision over long runs.
class Time {
 public:
  Time() = delete;

  // The fixed delta during a fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Scaled seconds since start-up (the fixed time during a fixed step).
  static float TimeSeconds();
  static double TimeAsDouble();
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  // Inline: a sight test may read it once per object.
  static float RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
  static double RealtimeSinceStartupAsDouble() {
    const FrameClock* clock = FrameClock::Current();
    return clock ? clock->RealtimeSinceStartupAsDouble() : 0.0;
  }
  static int FrameCount();

  static float TimeScale();
  // Negative → 0, with a log line.
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float FixedTime();
  static double FixedTimeAsDouble();
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);

  static float TimeSinceLevelLoad();
  static void ResetLevelLoadTime();
  static bool InFixedTimeStep();

  // A fixed frame delta: every frame advances game time by exactly this many seconds whatever
  // real time does (0 = off). The frame-rate form sets 1 / rate (0 or below = off) and reads
  // the rounded rate of the current delta.
  static float FixedFrameDelta();
  static void SetFixedFrameDelta(float seconds);
  static int FixedFrameRate();
  static void SetFixedFrameRate(int framesPerSecond);
};

}  // namespace engine
