#pragma once

namespace engine {

// Paces a frame loop that follows the real clock, so that a client waiting for the network or
// for input sleeps between frames instead of spinning: each frame starts one frame period after
// the previous one. A loop that falls behind by more than a period starts the next frame at once
// and counts from there, so a long frame (a load, a stall) is never followed by a burst of
// catch-up frames.
class FramePacer {
 public:
  // The frame rate a target of 0 or less stands for: the engine's "platform default".
  static constexpr int DefaultFramesPerSecond = 60;

  // When the frame after one that was due at `due` should start, read at `now` (both in
  // monotonic seconds), for `targetFrameRate` frames a second.
  static double NextFrameDue(double due, double now, int targetFrameRate);

  // Sleeps until the next frame is due at `targetFrameRate` on the steady clock; the first call
  // only starts counting.
  void WaitForNextFrame(int targetFrameRate);

 private:
  bool started_ = false;
  double due_ = 0.0;
};

}  // namespace engine
