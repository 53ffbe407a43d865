#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/tween/Ease.h"

namespace engine::tween {

class Tween;

enum class LoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

namespace detail {

// The state of one tween, owned by the library and recycled: a handle (Tween) names one use of
// a core by its generation, which goes up each time the core is taken for a new tween.
//
// Time: after `delay` seconds the tween plays `loops` loops of `duration` seconds (-1: without
// end). A loop runs the eased progress 0 → 1; Yoyo plays every second loop backwards and
// Incremental adds one whole change per finished loop. Kinds say what a progress means
// (Apply) and read their start values when the tween starts (Start), after its delay.
class TweenCore {
 public:
  using Action = std::function<void()>;

  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // What a step reads comes first, close together.
  uint32_t generation = 0;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0.0f;
  float duration = 0.0f;
  bool ignoreTimeScale = false;
  bool nested = false;
  bool completed = false;
  bool killed = false;
  bool paused = false;
  bool started = false;
  double delayElapsed = 0.0;
  double position = 0.0;         // seconds played since the delay ran out
  double inverseDuration = 0.0;  // 1 / duration, fixed when the tween starts
  // The object the tween animates, when one was given: kill, pause and "is playing" by target
  // find it, and the tween dies with it.
  const void* target = nullptr;
  std::shared_ptr<ObjectLife> targetLife;
  Action onUpdate;

  std::string id;
  Action onComplete;
  Action onKill;
  // The handle made with the tween, so that lookups give callers the same handle back.
  std::weak_ptr<Tween> handle;

  bool IsActive() const { return !completed && !killed; }
  // Hands the tween to a sequence, which steps it from now on.
  void Nest();
  // Counts the tweens that stopped stepping on their own (finished, or put into a sequence)
  // since the program started: the library's clean-up of its running list has nothing to do
  // while the count stays the same.
  static uint64_t Departures();
  bool IsEndless() const { return loops < 0; }
  // All loops; one loop for an endless tween.
  double TotalDuration() const;
  // The object given as target no longer exists.
  bool TargetIsGone() const { return target && (!targetLife || !targetLife->object); }

  // A top-level step: the delay, then play, then completion once every loop has played.
  void Advance(double seconds);
  // Applies the value at `seconds` into play (0 to TotalDuration), with `extraLoops` more
  // increments (an incremental sequence around it), and runs the update action.
  void GotoPosition(double seconds, int extraLoops);
  // Jumps to the end, runs the completion action, then the automatic kill.
  void Complete();
  // With `complete`: Complete. Otherwise stops where it is and runs the kill action.
  void Kill(bool complete);

  // Ends a tween that its sequence has finished with: it is put nowhere (the sequence has
  // applied its last values), its completion action runs when `runCompletion`, then its kill
  // action.
  void FinishNested(bool runCompletion);
  // A sequence around it starts a new pass over its timeline.
  virtual void NewPass() {}
  // Back to the start of its timeline (a sequence around it starts a new Restart loop), with
  // `increments` whole changes added.
  virtual void Rewind(int increments) { GotoPosition(0.0, increments); }

  // Back to a fresh tween (a new generation) for reuse.
  virtual void Reset();
  // Drops every action and value source, so nothing they hold outlives the tween; kinds add
  // their own. The tweens of a sequence are handed to `released` for recycling.
  virtual void Release(std::vector<std::shared_ptr<TweenCore>>& released);

  virtual bool IsSequence() const { return false; }

 protected:
  // Reads start values, at the first application.
  virtual void Start() {}
  // Applies the eased progress; `loopIndex` counts finished loops, `increments` the whole
  // changes to add, `backwards` tells a Yoyo loop going back.
  virtual void Apply(float eased, int loopIndex, int increments, bool backwards) = 0;
  // The tween is being completed (after its end values were applied) or killed.
  virtual void OnFinishing(bool complete) { (void)complete; }

 private:
  void RunKillAction();
  static void Depart();
};

inline double Slack() {
  // Frame deltas are summed in double while durations are floats: a microsecond of slack keeps
  // ten frames of 0.02 s from falling just short of a 0.2 s tween.
  return 1e-6;
}

}  // namespace detail
}  // namespace engine::tween
