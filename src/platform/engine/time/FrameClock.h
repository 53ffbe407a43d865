#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/time/ClockSource.h"

namespace engine {

// Frame timing of one player: scaled and unscaled time, real time since start-up, the frame
// count and the fixed-step schedule. The player calls BeginFrame when a frame starts, then
// NextFixedStep until it returns false (one fixed step per true), and EndFrame when the frame
// is over. Main thread only.
//
// A frame's unscaled delta is the monotonic time since the previous BeginFrame, capped at
// MaximumDeltaTime; the first frame has no previous frame and a delta of 0. With a fixed frame
// delta set, every frame, the first included, advances by exactly that delta instead (no cap),
// while real time since start-up keeps reading the clock source. The scaled delta is the
// unscaled delta times the time scale.
//
// Construction makes the clock the one the Time facade reads; when it is destroyed the clock
// installed before it (if still alive) is read again.
class FrameClock {
 public:
  static constexpr double DefaultFixedDeltaTime = 0.02;
  static constexpr double DefaultMaximumDeltaTime = 1.0 / 3.0;

  // nullptr: the source installed in Clock at construction.
  explicit FrameClock(std::shared_ptr<ClockSource> source = nullptr);
  ~FrameClock();
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  // The clock the Time facade reads: the most recently constructed one still alive, or null.
  static FrameClock* Current() { return current_; }

  void BeginFrame();
  // True when a fixed step is due: fixed time has advanced by one step and, until the next
  // call, DeltaTime reads the fixed delta and TimeSeconds the fixed time. At most
  // ceil(MaximumDeltaTime / FixedDeltaTime) steps run per frame; steps still due after that are
  // dropped (fixed time catches up without running them), so a long frame cannot leave a
  // growing backlog behind.
  bool NextFixedStep();
  void EndFrame();

  double DeltaTime() const;
  double UnscaledDeltaTime() const { return unscaledDelta_; }
  // Scaled seconds since start-up (the fixed time during a fixed step).
  double TimeAsDouble() const;
  double UnscaledTimeAsDouble() const { return unscaledTime_; }
  // Read from the clock source at each call, not frozen per frame.
  double RealtimeSinceStartupAsDouble() const {
    return source_->MonotonicSeconds() - startMonotonic_;
  }
  // Frames ended so far: 0 during the first frame.
  int FrameCount() const { return frameCount_; }

  double TimeScale() const { return timeScale_; }
  // A negative (or not-a-number) scale is logged and becomes 0.
  void SetTimeScale(double scale);
  double FixedDeltaTime() const { return fixedDeltaTime_; }
  // Values that are not positive and finite are logged and ignored.
  void SetFixedDeltaTime(double seconds);
  double FixedTimeAsDouble() const { return fixedTime_; }
  double MaximumDeltaTime() const { return maximumDeltaTime_; }
  // Values that are not positive and finite are logged and ignored.
  void SetMaximumDeltaTime(double seconds);
  // 0: frames take their delta from the clock source.
  double FixedFrameDelta() const { return fixedFrameDelta_; }
  // Negative or not-finite values are logged and ignored.
  void SetFixedFrameDelta(double seconds);

  double TimeSinceLevelLoad() const { return TimeAsDouble() - levelLoadTime_; }
  void ResetLevelLoadTime() { levelLoadTime_ = time_; }

  bool InFixedTimeStep() const { return inFixedStep_; }
  int FixedStepsThisFrame() const { return fixedStepsThisFrame_; }
  int64_t FixedStepCount() const { return fixedStepCount_; }

  ClockSource& Source() const { return *source_; }

 private:
  int MaximumFixedStepsPerFrame() const;

  // The last of the installed clocks, kept beside the list so a reading costs one load.
  static inline FrameClock* current_ = nullptr;

  std::shared_ptr<ClockSource> source_;
  double startMonotonic_;
  double lastFrameMonotonic_ = 0.0;
  bool frameSeen_ = false;

  double unscaledDelta_ = 0.0;
  double delta_ = 0.0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double levelLoadTime_ = 0.0;
  int frameCount_ = 0;

  double timeScale_ = 1.0;
  double fixedDeltaTime_ = DefaultFixedDeltaTime;
  double maximumDeltaTime_ = DefaultMaximumDeltaTime;
  double fixedFrameDelta_ = 0.0;

  double fixedTime_ = 0.0;
  bool inFixedStep_ = false;
  int fixedStepsThisFrame_ = 0;
  int64_t fixedStepCount_ = 0;
};

}  // namespace engine
