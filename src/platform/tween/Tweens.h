#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenKinds.h"

namespace engine {
class Object;
}  // namespace engine

namespace engine::tween {

enum class LogBehaviour { Default, Verbose, ErrorsOnly };

// What Tweens::Init was given. With recycling, a tween that has completed or been killed
// goes back to a pool (up to the capacity: tweens and sequences apart) and is reused for a
// later one of its kind; handles to it then name nothing. Logging is kept for callers that
// ask.
struct TweenSettings {
  bool recycleAllByDefault = false;
  bool useSafeMode = true;
  LogBehaviour logBehaviour = LogBehaviour::Default;
  int tweenCapacity = 200;
  int sequenceCapacity = 50;
};

// The tweening library: makes tweens and steps every running one once per frame, in the
// player's tween phase (scaled tweens by the frame's scaled delta, the others by its unscaled
// delta, both times the library's own time scale). The phase hook is installed on the current
// player by the first tween made there; tweens of an earlier player are dropped, uncompleted,
// when a new player makes its first one.
//
// Every kind reads its start value when it starts, that is at its first step after its
// delay (inside a sequence: when the sequence reaches it), so a tween that follows another
// starts where that one ended. A tween given no curve eases by the default, OutQuad.
//
// Timing: a tween made before the tween phase of a frame (in a tick, a routine, between
// frames) takes its first step in that frame's phase; one made during the phase (in another
// tween's action) takes it in the next frame's. A tween of duration d completes in the phase
// where its summed deltas reach its delay plus d times its loops; its completion action runs
// right there, before the frame's late ticks, and its kill action after it.
//
// Sequences are stepped as one tween; the tweens put into them are not stepped, counted,
// found or killed by the library on their own. Lookups by id or target see running
// top-level tweens only.
//
// Safe mode: an exception from a tween's value source or action kills that tween with a
// warning line and the other tweens go on. Without safe mode the exception leaves the frame.
class Tweens {
 public:
  Tweens() = delete;

  template <class T>
  using Get = std::function<T()>;
  template <class T>
  using Set = std::function<void(T)>;

  static void Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour,
                   int tweenCapacity, int sequenceCapacity);
  static const TweenSettings& Settings();

  // A tween of the value behind `getter`/`setter` to `end` over `duration` seconds. Without a
  // current player the tween is made but never steps.
  static std::shared_ptr<Tween> To(const Get<float>& getter, Set<float> setter, float end,
                                   float duration);
  static std::shared_ptr<Tween> ToVector2(const Get<Vector2>& getter, Set<Vector2> setter,
                                          Vector2 end, float duration);
  static std::shared_ptr<Tween> ToVector3(const Get<Vector3>& getter, Set<Vector3> setter,
                                          Vector3 end, float duration);
  static std::shared_ptr<Tween> ToColor(const Get<Color>& getter, Set<Color> setter, Color end,
                                        float duration);
  // The alpha of a colour to `endAlpha`; each step reads the colour and keeps its other
  // channels.
  static std::shared_ptr<Tween> ToAlpha(const Get<Color>& getter, Set<Color> setter, float endAlpha,
                                        float duration);
  // Euler angles (degrees) to `endAngles`; see RotateMode.
  static std::shared_ptr<Tween> Rotate(const Get<Vector3>& getter, Set<Vector3> setter,
                                       Vector3 endAngles, float duration,
                                       RotateMode mode = RotateMode::Fast);
  // A position from where it is through `points`; `resolution` samples per curved segment
  // (below 1: straight lines).
  static std::shared_ptr<Tween> Path(const Get<Vector3>& getter, Set<Vector3> setter,
                                     std::vector<Vector3> points, float duration,
                                     PathType type = PathType::CatmullRom,
                                     PathMode mode = PathMode::Full3D, int resolution = 10,
                                     bool closed = false);
  // A shake of a position around where it is (see detail::ShakeCore).
  static std::shared_ptr<Tween> Shake(const Get<Vector3>& getter, Set<Vector3> setter,
                                      float duration, Vector3 strength, int vibrato = 10,
                                      float randomness = 90.0f, bool snapping = false,
                                      bool fadeOut = true);
  // Hops of a position to `end` (see detail::JumpCore).
  static std::shared_ptr<Tween> Jump(const Get<Vector3>& getter, Set<Vector3> setter, Vector3 end,
                                     float power, int jumps, float duration, bool snapping = false);
  // Types `end` into the text (see detail::TextCore).
  static std::shared_ptr<Tween> Text(const Get<std::string>& getter, Set<std::string> setter,
                                     std::string end, float duration, bool richText = true);

  // An empty sequence, running from now on like a tween made by To.
  static std::shared_ptr<engine::tween::Sequence> Sequence();

  // The library's own time scale, over scaled and unscaled tweens alike (1 at start). Below
  // 0: a warning line and no change.
  static void SetTimeScale(float scale);
  static float TimeScale();

  // Running tweens (neither completed nor killed) of the current player.
  static size_t ActiveCount();
  // The running tweens whose id is `id`, in the order they were made. An empty id names no
  // tween, so it finds nothing.
  static std::vector<std::shared_ptr<Tween>> TweensById(const std::string& id);
  // Kills every running tween whose id is `id` (see Tween::Kill for `complete`); the number
  // killed. Tweens made by the completion actions meanwhile are left running.
  static int Kill(const std::string& id, bool complete = false);
  // The same for the tweens whose target is `target`.
  static int Kill(const Object* target, bool complete = false);
  // Holds / lets go on the running tweens whose target is `target`; the number changed.
  static int Pause(const Object* target);
  static int Play(const Object* target);
  // A running, unpaused tween has `target` as its target.
  static bool IsTweening(const Object* target);
  // Kills (without completing) the running tweens whose target has been destroyed; their
  // number.
  static int Validate();
  // Kills every running tween; with `complete`, each one ends at its end value first.
  static void KillAll(bool complete = false);

 private:
  // Puts a new tween on the current player's running list.
  static void Run(const std::shared_ptr<detail::TweenCore>& core);
  static void StepAll();
  static std::shared_ptr<Tween> Made(const std::shared_ptr<detail::TweenCore>& core);
  // The handle of a running tween: the one it was made with while a caller holds it.
  static std::shared_ptr<Tween> HandleOf(const std::shared_ptr<detail::TweenCore>& core);
};

}  // namespace engine::tween
