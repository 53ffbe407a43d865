#pragma once

#include <functional>
#include <memory>

namespace engine {

class ClockSource;

// Paces a frame loop that follows the real clock, so that a client waiting for the network or
// for input sleeps between frames instead of spinning: each frame starts one frame period after
// the previous one, at the engine's target frame rate (Application::TargetFrameRate). A loop
// that falls behind by more than a period starts the next frame at once and counts from there,
// so a long frame (a load, a stall) is never followed by a burst of catch-up frames.
class FramePacer {
 public:
  // The frame rate a target of 0 or less stands for: the engine's "platform default".
  static constexpr int DefaultFramesPerSecond = 60;

  // Blocks until the clock reads at least `dueSeconds` (monotonic seconds of the pacer's clock).
  using SleepUntil = std::function<void(double dueSeconds)>;

  // Paced on `clock`'s monotonic seconds; a null clock is the steady clock. An empty sleeper
  // sleeps the thread until the due time on that clock.
  explicit FramePacer(std::shared_ptr<ClockSource> clock = nullptr, SleepUntil sleepUntil = {});

  // When the frame after one that was due at `due` should start, read at `now` (both in
  // monotonic seconds), for `targetFrameRate` frames a second.
  static double NextFrameDue(double due, double now, int targetFrameRate);

  // Sleeps until the next frame is due at the engine's target frame rate; the first call only
  // starts counting. No sleep is asked for when the frame is already due.
  void WaitForNextFrame();

 private:
  double Now() const;

  std::shared_ptr<ClockSource> clock_;
  SleepUntil sleepUntil_;
  bool started_ = false;
  double due_ = 0.0;
};

}  // namespace engine
