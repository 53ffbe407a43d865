/*
 * Holds a frame loop to a target rate by keeping one due time, which each call after the first
 * moves on by a period and then sleeps towards.
 */
#include "platform/engine/time/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/engine/app/Application.h"
#include "platform/engine/time/ClockSource.h"

namespace engine {

namespace {

double SteadySeconds() {
  using Seconds = std::chrono::duration<double>;
  return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

FramePacer::FramePacer(std::shared_ptr<ClockSource> clock, SleepUntil sleepUntil)
    : clock_(std::move(clock)), sleepUntil_(std::move(sleepUntil)) {}

double FramePacer::Now() const {
  return clock_ ? clock_->MonotonicSeconds() : SteadySeconds();
}

// At rate 60 the period is about 0.0167 s. With due 10.0 and now 10.02 the result is 10.0167,
// already past but still on schedule; with now 10.05, later than 10.0333, it is 10.05.
double FramePacer::NextFrameDue(double due, double now, int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : DefaultFramesPerSecond;
  const double period = 1.0 / rate;
  const double next = due + period;
  // Behind by more than a whole period: start now and count the period from here.
  return next + period < now ? now : next;
}

void FramePacer::WaitForNextFrame() {
  const double now = Now();
  if (!started_) {
    started_ = true;
    due_ = now;
    return;
  }
  // Counting from the old due time, not from now, keeps late wake-ups from adding up.
  due_ = NextFrameDue(due_, now, Application::TargetFrameRate());
  if (due_ <= now) return;
  if (sleepUntil_) {
    sleepUntil_(due_);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
  }
}

}  // namespace engine
