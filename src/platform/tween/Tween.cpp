#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace engine::tween {

namespace {
// Frame deltas are summed in double while durations are floats: a microsecond of slack keeps
// ten frames of 0.02 s from falling just short of a 0.2 s tween.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tween::Tween(float startValue, float endValue, float duration, Setter setter)
    : startValue_(startValue),
      endValue_(endValue),
      duration_(std::max(0.0f, duration)),
      setter_(std::move(setter)) {}

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

void Tween::SetDuration(float duration) {
  duration_ = std::max(0.0f, duration);
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    Complete();
    return;
  }
  killed_ = true;
  OnKilled();
}

void Tween::Advance(double seconds) {
  if (!IsActive()) return;
  elapsed_ += std::max(0.0, seconds);
  if (elapsed_ + kTimeSlack >= duration_) {
    Complete();
    return;
  }
  ApplyAt(elapsed_);
}

void Tween::ApplyAt(double elapsed) {
  const float t = static_cast<float>(elapsed / duration_);
  if (setter_) setter_(startValue_ + (endValue_ - startValue_) * t);
}

void Tween::ApplyEnd() {
  if (setter_) setter_(endValue_);
}

void Tween::Complete() {
  // Marked first so a completion action that kills or inspects the tween sees it finished.
  completed_ = true;
  elapsed_ = std::max(elapsed_, static_cast<double>(duration_));
  ApplyEnd();
  if (Action action = std::move(onComplete_)) action();
}

}  // namespace engine::tween
