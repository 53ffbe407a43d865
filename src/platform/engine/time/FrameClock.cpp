/*
 * Turns readings of a monotonic source into scaled, unscaled and fixed-step time. A frame runs
 * BeginFrame, then NextFixedStep until it returns false, then EndFrame. BeginFrame advances the
 * frame time, and the fixed steps chase it within a per-frame limit. During a step, DeltaTime and
 * TimeAsDouble give the fixed values instead of the frame's.
 */
#include "platform/engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Clock.h"

namespace engine {

namespace {

// Decimal deltas that add up exactly on paper (5 x 0.02 = 0.1) may miss by an ulp in binary;
// a fixed step within a nanosecond of being due counts as due.
constexpr double FixedStepTolerance = 1e-9;

// Clocks alive, oldest first; the last one is current.
std::vector<FrameClock*>& InstalledClocks() {
  static std::vector<FrameClock*> clocks;
  return clocks;
}

std::string SecondsText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

bool PositiveFinite(double value) {
  return std::isfinite(value) && value > 0.0;
}

}  // namespace

FrameClock::FrameClock(std::shared_ptr<ClockSource> source)
    : source_(source ? std::move(source) : Clock::Source()),
      startMonotonic_(source_->MonotonicSeconds()) {
  InstalledClocks().push_back(this);
  current_ = this;
}

// Clocks may go in any order: removing an older one leaves the newest current, and removing the
// newest hands over to the one before it.
FrameClock::~FrameClock() {
  std::vector<FrameClock*>& clocks = InstalledClocks();
  clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
  current_ = clocks.empty() ? nullptr : clocks.back();
}

void FrameClock::BeginFrame() {
  const double now = source_->MonotonicSeconds();
  double unscaled = 0.0;
  // A fixed frame delta replaces the measured one and skips the clamp.
  if (fixedFrameDelta_ > 0.0) {
    unscaled = fixedFrameDelta_;
  } else if (frameSeen_) {
    // The first frame has nothing to measure from and gets 0. With a maximum of 0.1, a stall of 5
    // seconds advances 0.1.
    unscaled = std::clamp(now - lastFrameMonotonic_, 0.0, maximumDeltaTime_);
  }
  // Recorded in fixed-delta mode too, so switching that off measures from the previous frame.
  lastFrameMonotonic_ = now;
  frameSeen_ = true;

  unscaledDelta_ = unscaled;
  delta_ = unscaled * timeScale_;
  unscaledTime_ += unscaledDelta_;
  time_ += delta_;
  inFixedStep_ = false;
  fixedStepsThisFrame_ = 0;
}

int FrameClock::MaximumFixedStepsPerFrame() const {
  // With a maximum of 0.1 and steps of 0.02 the limit is 5; the tolerance keeps a quotient a hair
  // above 5 from becoming 6.
  const double steps = std::ceil(maximumDeltaTime_ / fixedDeltaTime_ - FixedStepTolerance);
  // Capped before the cast, so a tiny step cannot overflow int.
  return steps < 1.0 ? 1 : static_cast<int>(std::min(steps, 1e6));
}

bool FrameClock::NextFixedStep() {
  inFixedStep_ = false;
  if (fixedTime_ + fixedDeltaTime_ > time_ + FixedStepTolerance) return false;
  if (fixedStepsThisFrame_ >= MaximumFixedStepsPerFrame()) {
    // Out of steps, so whole overdue steps are skipped uncounted and the remainder is kept. With
    // steps of 0.02, fixed time 0.1 and frame time 0.25, 7 are skipped and fixed time becomes
    // 0.24.
    const double stepsBehind =
        std::floor((time_ - fixedTime_) / fixedDeltaTime_ + FixedStepTolerance);
    fixedTime_ += stepsBehind * fixedDeltaTime_;
    return false;
  }
  fixedTime_ += fixedDeltaTime_;
  ++fixedStepsThisFrame_;
  ++fixedStepCount_;
  inFixedStep_ = true;
  return true;
}

void FrameClock::EndFrame() {
  inFixedStep_ = false;
  ++frameCount_;
}

double FrameClock::DeltaTime() const {
  return inFixedStep_ ? fixedDeltaTime_ : delta_;
}

double FrameClock::TimeAsDouble() const {
  return inFixedStep_ ? fixedTime_ : time_;
}

void FrameClock::SetTimeScale(double scale) {
  // Written as a negation so that NaN is caught along with negative scales.
  if (!(scale >= 0.0)) {
    Debug::LogWarning("Time scale " + SecondsText(scale) + " is not allowed; using 0");
    scale = 0.0;
  }
  timeScale_ = scale;
}

void FrameClock::SetFixedDeltaTime(double seconds) {
  // The step is a divisor in the step limit, so 0 must not get through.
  if (!PositiveFinite(seconds)) {
    Debug::LogWarning("Fixed delta time " + SecondsText(seconds) + " ignored: it must be above 0");
    return;
  }
  fixedDeltaTime_ = seconds;
}

void FrameClock::SetMaximumDeltaTime(double seconds) {
  if (!PositiveFinite(seconds)) {
    Debug::LogWarning("Maximum delta time " + SecondsText(seconds) +
                      " ignored: it must be above 0");
    return;
  }
  maximumDeltaTime_ = seconds;
}

void FrameClock::SetFixedFrameDelta(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    Debug::LogWarning("Fixed frame delta " + SecondsText(seconds) +
                      " ignored: it must be 0 (off) or above");
    return;
  }
  fixedFrameDelta_ = seconds;
}

}  // namespace engine
