#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace engine {
class Object;
}  // namespace engine

namespace engine::tween {

class Sequence;
class Tweens;

// A handle to one running animation, made by Tweens (To, Sequence and the other kinds) and
// stepped once per frame in the tween phase, in scaled game time unless told to use unscaled
// time. The library recycles a tween after it has completed or been killed; a handle kept
// after that names a tween that no longer exists, and every call on it does nothing (reads
// give none, false, 0). A tween appended to a sequence is stepped by that sequence instead.
//
// The settings (ease, loops, delay, time) are meant to be made before the first step; they
// take effect from the next step.
class Tween {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;
  using Action = std::function<void()>;

  explicit Tween(std::shared_ptr<detail::TweenCore> core);
  virtual ~Tween() = default;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // True: the tween follows unscaled time, so a time scale of 0 does not hold it.
  Tween& SetUpdate(bool ignoreTimeScale);
  // The curve; Unset is the library default (OutQuad).
  Tween& SetEase(Ease ease);
  // `loops` plays of the duration, -1 without end (such a tween never completes by itself);
  // 0 counts as 1. Below -1: a warning line and no change.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // Seconds to wait before the first play, in the tween's own time. Inside a sequence the
  // delay moves the place where the tween is put (see Sequence).
  Tween& SetDelay(float seconds);
  // The object the tween animates: kill, pause, play and "is tweening" by target find the
  // tween, and a tween whose target has been destroyed is killed at its next step (no
  // completion, its kill action runs). None: no target.
  Tween& SetTarget(const Object* target);
  // Runs once, right after the end value is set. Replaces an earlier action.
  Tween& OnComplete(Action action);
  // Runs after every value the tween applies, the end value included.
  Tween& OnUpdate(Action action);
  // Runs once when the tween dies: killed, or completed (then after the completion action).
  Tween& OnKill(Action action);
  // A free text callers find and kill tweens by (Tweens::TweensById, Tweens::Kill); empty
  // means none.
  Tween& SetId(std::string id);
  const std::string& GetId() const;

  // Stops the tween where it is; the completion action does not run. With `complete`, the
  // value first jumps to its end (an endless tween: the end of its first loop) and the
  // completion action runs.
  void Kill(bool complete = false);
  // Holds the tween where it is / lets it go on.
  void Pause();
  void Play();

  // The handle still names its tween: it has not been recycled for another.
  bool IsValid() const { return Live() != nullptr; }
  // Neither completed nor killed: the tween is running.
  bool IsActive() const;
  // Running and not paused.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Appended to a sequence, which steps, completes and kills it.
  bool IsNested() const;
  bool IgnoresTimeScale() const;
  Ease GetEase() const;
  int Loops() const;
  LoopType GetLoopType() const;
  float Delay() const;
  // One loop, in seconds.
  float Duration() const;
  // Seconds played since the delay ran out.
  double Elapsed() const;

 protected:
  // The core while this handle names it, else nullptr.
  detail::TweenCore* Live() const;
  const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

 private:
  friend class Sequence;
  friend class Tweens;

  std::shared_ptr<detail::TweenCore> core_;
  uint32_t generation_ = 0;
};

}  // namespace engine::tween
