/*
 * Drives the clock of a tween and ends it. Advance turns frame time into a position, GotoPosition
 * turns that into a loop number and an eased progress for the kind's Apply, and Complete, Kill and
 * FinishNested are the ways out, each guarded by IsActive so that a tween ends once. Each ending
 * raises a shared count that tells Tweens::StepAll to clean up its list.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween::detail {

namespace {
uint64_t departures = 0;
}  // namespace

uint64_t TweenCore::Departures() {
  return departures;
}

void TweenCore::Depart() {
  ++departures;
}

void TweenCore::Nest() {
  nested = true;
  Depart();
}

double TweenCore::TotalDuration() const {
  return static_cast<double>(duration) * (loops > 0 ? loops : 1);
}

void TweenCore::Advance(double seconds) {
  if (!IsActive() || paused) return;
  if (TargetIsGone()) {
    Kill(false);
    return;
  }
  double step = std::max(0.0, seconds);
  if (delayElapsed < delay) {
    delayElapsed += step;
    if (delayElapsed + Slack() < delay) return;
    // Time past the delay is played at once: with a delay of 0.5, 0.4 elapsed and a step of 0.2,
    // 0.1 goes into play.
    step = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  position += step;
  if (!IsEndless() && position + Slack() >= TotalDuration()) {
    Complete();
    return;
  }
  GotoPosition(position, 0);
}

void TweenCore::GotoPosition(double seconds, int extraLoops) {
  if (!started) {
    started = true;
    // The duration is fixed once a tween has started.
    inverseDuration = duration > 0.0f ? 1.0 / duration : 0.0;
    Start();
  }
  int64_t loop = 0;
  double t = 1.0;
  if (duration > 0.0f) {
    loop = static_cast<int64_t>(std::floor(seconds * inverseDuration));
    double local = seconds - static_cast<double>(loop) * duration;
    // The end of the last loop belongs to that loop, not to a next one.
    const int64_t lastLoop = IsEndless() ? -1 : loops - 1;
    if (completed && IsEndless()) {
      // An endless tween completed by a kill ends where its first loop ends.
      loop = 0;
      local = duration;
    } else if (loop < 0) {
      loop = 0;
      local = 0.0;
    } else if (lastLoop >= 0 && loop > lastLoop) {
      // Three loops of 0.5 s at 1.5 s give loop 3, which is put back to the end of loop 2.
      loop = lastLoop;
      local = duration;
    } else if (lastLoop >= 0 && loop == lastLoop && duration - local < Slack()) {
      local = duration;
    }
    t = std::clamp(local * inverseDuration, 0.0, 1.0);
  } else {
    loop = IsEndless() ? 0 : loops - 1;
  }
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  // Turned round before easing, so a loop going back retraces the same curve.
  if (backwards) t = 1.0 - t;
  const auto progress = static_cast<float>(t);
  // The ends are exact for every curve.
  const float eased = progress <= 0.0f ? 0.0f : progress >= 1.0f ? 1.0f : Evaluate(ease, progress);
  // Halfway through its third loop, a linear incremental tween from 0 to 10 has 2 increments: 10 *
  // (0.5 + 2) = 25.
  const int increments =
      (loopType == LoopType::Incremental ? static_cast<int>(loop) : 0) + extraLoops;
  Apply(eased, static_cast<int>(loop), increments, backwards);
  if (onUpdate) {
    // A copy: the action may replace itself.
    const Action update = onUpdate;
    update();
  }
}

void TweenCore::Complete() {
  if (!IsActive()) return;
  // Marked first so an action that kills or inspects the tween sees it finished.
  completed = true;
  Depart();
  position = TotalDuration();
  // Also starts a tween that was still in its delay, so its start values are read before the end
  // is applied.
  GotoPosition(position, 0);
  OnFinishing(true);
  // Moved into a local, so the action stays alive while it runs even if it replaces the slot.
  if (Action action = std::move(onComplete)) action();
  RunKillAction();
}

void TweenCore::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    Complete();
    return;
  }
  killed = true;
  Depart();
  OnFinishing(false);
  RunKillAction();
}

void TweenCore::FinishNested(bool runCompletion) {
  if (!IsActive()) return;
  completed = true;
  Depart();
  OnFinishing(true);
  if (runCompletion) {
    if (Action action = std::move(onComplete)) action();
  }
  RunKillAction();
}

void TweenCore::RunKillAction() {
  if (Action action = std::move(onKill)) action();
}

void TweenCore::Reset() {
  ++generation;
  id.clear();
  ease = Ease::Unset;
  loopType = LoopType::Restart;
  loops = 1;
  delay = 0.0f;
  duration = 0.0f;
  ignoreTimeScale = false;
  targetLife.reset();
  target = nullptr;
  onComplete = nullptr;
  onUpdate = nullptr;
  onKill = nullptr;
  handle.reset();
  nested = false;
  completed = false;
  killed = false;
  paused = false;
  started = false;
  delayElapsed = 0.0;
  position = 0.0;
  inverseDuration = 0.0;
}

void TweenCore::Release(std::vector<std::shared_ptr<TweenCore>>& released) {
  (void)released;
  // The completed or killed flag stays set, so a pooled core remains inactive until Reset.
  onComplete = nullptr;
  onUpdate = nullptr;
  onKill = nullptr;
  targetLife.reset();
}

}  // namespace engine::tween::detail
