#pragma once

#include <functional>

namespace engine::tween {

// One running animation of a float value: from its start value to an end value over a
// duration, linear, in scaled game time unless told to use unscaled time. Made through
// Tweens::To and stepped once per frame in the tween phase; a tween that has completed or
// been killed is never stepped again.
class Tween {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;
  using Action = std::function<void()>;

  Tween(float startValue, float endValue, float duration, Setter setter);

  // True: the tween follows unscaled time, so a time scale of 0 does not hold it.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Runs once, right after the end value is set. Replaces an earlier action.
  Tween& OnComplete(Action action);

  // Stops the tween where it is; the completion action does not run. With `complete`, the
  // value first jumps to its end and the completion action runs.
  void Kill(bool complete = false);

  // Neither completed nor killed.
  bool IsActive() const { return !completed_ && !killed_; }
  bool IsComplete() const { return completed_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  float Duration() const { return duration_; }
  double Elapsed() const { return elapsed_; }

  // Moves the tween on by `seconds` and applies its value; completes it once the duration is
  // reached. Called by the tween phase.
  void Advance(double seconds);

 private:
  void Complete();

  float startValue_;
  float endValue_;
  float duration_;
  Setter setter_;
  Action onComplete_;
  bool ignoreTimeScale_ = false;
  double elapsed_ = 0.0;
  bool completed_ = false;
  bool killed_ = false;
};

}  // namespace engine::tween
