#include "platform/engine/time/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

double SteadySeconds() {
  using Seconds = std::chrono::duration<double>;
  return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

double FramePacer::NextFrameDue(double due, double now, int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : DefaultFramesPerSecond;
  const double period = 1.0 / rate;
  const double next = due + period;
  // Behind by more than a whole period: start now and count the period from here.
  return next + period < now ? now : next;
}

void FramePacer::WaitForNextFrame(int targetFrameRate) {
  const double now = SteadySeconds();
  if (!started_) {
    started_ = true;
    due_ = now;
    return;
  }
  due_ = NextFrameDue(due_, now, targetFrameRate);
  if (due_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
}

}  // namespace engine
