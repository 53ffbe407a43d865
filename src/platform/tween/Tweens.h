#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

enum class LogBehaviour { Default, Verbose, ErrorsOnly };

// What Tweens::Init was given. Headless there is nothing to pool, so recycling and the
// capacities only size the running list; logging is kept for callers that ask.
struct TweenSettings {
  bool recycleAllByDefault = false;
  bool useSafeMode = true;
  LogBehaviour logBehaviour = LogBehaviour::Default;
  int tweenCapacity = 200;
  int sequenceCapacity = 50;
};

// The tweening library: makes tweens and steps every running one once per frame, in the
// player's tween phase (scaled tweens by the frame's scaled delta, the others by its unscaled
// delta). The phase hook is installed on the current player by the first tween made there;
// tweens of an earlier player are dropped, uncompleted, when a new player makes its first one.
//
// Timing: a tween made before the tween phase of a frame (in a tick, a routine, between
// frames) takes its first step in that frame's phase; one made during the phase (in another
// tween's completion) takes it in the next frame's. A tween of duration d completes in the
// phase where its summed deltas reach d; its completion action runs right there, before the
// frame's late ticks.
//
// Sequences are stepped as one tween; the tweens appended to them are not stepped, counted,
// found or killed by the library on their own.
//
// Safe mode: an exception from a tween's setter or completion action kills that tween with a
// warning line and the other tweens go on. Without safe mode the exception leaves the frame.
class Tweens {
 public:
  Tweens() = delete;

  static void Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour,
                   int tweenCapacity, int sequenceCapacity);
  static const TweenSettings& Settings();

  // A tween of the value behind `getter`/`setter` to `endValue` over `duration` seconds;
  // the start value is read now. Without a current player the tween is made but never steps.
  static std::shared_ptr<Tween> To(const Tween::Getter& getter, Tween::Setter setter,
                                   float endValue, float duration);

  // An empty sequence, running from now on like a tween made by To.
  static std::shared_ptr<engine::tween::Sequence> Sequence();

  // Running tweens (neither completed nor killed) of the current player.
  static size_t ActiveCount();
  // The running tweens whose id is `id`, in the order they were made. An empty id names no
  // tween, so it finds nothing.
  static std::vector<std::shared_ptr<Tween>> TweensById(const std::string& id);
  // Kills every running tween whose id is `id` (see Tween::Kill for `complete`); the number
  // killed. Tweens made by the completion actions meanwhile are left running.
  static int Kill(const std::string& id, bool complete = false);
  // Kills every running tween; with `complete`, each one ends at its end value first.
  static void KillAll(bool complete = false);

 private:
  // Puts a new tween on the current player's running list.
  static void Run(const std::shared_ptr<Tween>& tween);
  static void StepAll();
};

}  // namespace engine::tween
