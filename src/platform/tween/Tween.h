#pragma once

#include <functional>
#include <string>

namespace engine::tween {

class Sequence;

// One running animation: by default a float value from its start value to an end value over a
// duration, linear, in scaled game time unless told to use unscaled time. Made through
// Tweens::To (or, as a sequence, Tweens::Sequence) and stepped once per frame in the tween
// phase; a tween that has completed or been killed is never stepped again. A tween appended
// to a sequence is stepped by that sequence instead.
class Tween {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;
  using Action = std::function<void()>;

  Tween(float startValue, float endValue, float duration, Setter setter);
  virtual ~Tween() = default;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // True: the tween follows unscaled time, so a time scale of 0 does not hold it.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Runs once, right after the end value is set. Replaces an earlier action.
  Tween& OnComplete(Action action);
  // A free text callers find and kill tweens by (Tweens::TweensById, Tweens::Kill); empty
  // means none.
  Tween& SetId(std::string id);
  const std::string& GetId() const { return id_; }

  // Stops the tween where it is; the completion action does not run. With `complete`, the
  // value first jumps to its end and the completion action runs.
  void Kill(bool complete = false);

  // Neither completed nor killed: the tween is running.
  bool IsActive() const { return !completed_ && !killed_; }
  bool IsComplete() const { return completed_; }
  // Appended to a sequence, which steps, completes and kills it.
  bool IsNested() const { return nested_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  float Duration() const { return duration_; }
  double Elapsed() const { return elapsed_; }

  // Moves the tween on by `seconds` and applies its value; completes it once the duration is
  // reached. Called by the tween phase (or the owning sequence).
  void Advance(double seconds);

 protected:
  // For kinds that apply their own values instead of one float (sequences).
  explicit Tween(float duration);
  void SetDuration(float duration);

  // Applies the value at `elapsed` seconds, which is below the duration.
  virtual void ApplyAt(double elapsed);
  // Applies the end value; runs once, before the completion action.
  virtual void ApplyEnd();
  // Runs once when the tween is killed without completing.
  virtual void OnKilled() {}

 private:
  friend class Sequence;

  void Complete();

  float startValue_ = 0.0f;
  float endValue_ = 0.0f;
  float duration_ = 0.0f;
  Setter setter_;
  Action onComplete_;
  std::string id_;
  bool ignoreTimeScale_ = false;
  bool nested_ = false;
  double elapsed_ = 0.0;
  bool completed_ = false;
  bool killed_ = false;
};

}  // namespace engine::tween
