#pragma once

#include <cstdint>
#include <memory>

#include "core/Internal.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenCore.h"

namespace orvessa {

// Base of the tween components: each kind animates one property of the target with a
// sequence this base builds. The base owns the timed start, the per-play delay, duration,
// curve and loops, playing on enable, what a new play kills first, and the begin and complete
// events; a kind only adds its tweens (AddAnim) and restores its values (ResetValue).
class Anim_NBase : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_NBase)

 public:
  // What a new play, a stop or a replay kills: this component's own sequence, or every tween
  // of the same tween type on the target, whichever component made it.
  enum class EAnimExclusiveType : int32_t { EAET_Self = 0, EAET_SameType = 1 };

  EAnimExclusiveType AnimExcType = EAnimExclusiveType::EAET_Self;
  // Seconds a play waits before its sequence is built; 0 or less starts at once.
  float InvokeTime = 0.0f;
  // The delay set on the sequence itself, after it is built.
  float Delay = 0.0f;
  float Duration = 1.0f;
  engine::tween::Ease EaseType = engine::tween::Ease::Linear;
  // Plays whenever the component is enabled and stops whenever it is disabled.
  bool PlayOnStart = true;
  // Applies LoopCount (-1 without end) and AnimLoopType to the sequence.
  bool LoopThisAnim = false;
  int LoopCount = 1;
  engine::tween::LoopType AnimLoopType = engine::tween::LoopType::Restart;
  // A sequence killed by a new play or a stop first jumps to its end and completes.
  bool FinishLastAnim = true;
  // The timed start and the sequence follow real time instead of scaled game time.
  bool IndependentUpdate = false;

  // Raised when a play builds its sequence (before the sequence's delay) and when the
  // sequence completes.
  engine::Event<>& OnAnimBegin() { return onAnimBegin_; }
  engine::Event<>& OnAnimComplete() { return onAnimComplete_; }

  // Starts a play now, or after InvokeTime (restarting a wait already running).
  virtual void PlayAnim();
  // Builds and starts the sequence at once, ignoring InvokeTime.
  virtual void DoAnim();
  // Cancels a waiting start, then kills the current sequence (completing it when
  // FinishLastAnim).
  void StopAnim();
  // As StopAnim, but the tweens stop where they are and nothing completes.
  void CancelAnim();
  // Cancels a waiting start, kills as StopAnim does, then PlayAnim().
  void Replay();

  // Stored for the next play.
  void SetInvokeTime(float seconds) { InvokeTime = seconds; }
  virtual void SetDelay(float seconds) { Delay = seconds; }
  void SetLoop(bool enableLoop, int count);
  void SetIndependentUpdate(bool independent) { IndependentUpdate = independent; }

  // The object whose property is tweened; by default the parent of the component's object.
  // Setting it leaves a running sequence alone.
  engine::Transform* Target() const { return target_.Get(); }
  void SetTarget(engine::Transform* target) { target_ = target; }

  // LoopThisAnim with more than one loop; an endless count (-1) gives false.
  ORVESSA_PROPERTY bool IsLoop() const { return LoopThisAnim && LoopCount > 1; }
  // No template listener on the completion event.
  ORVESSA_PROPERTY bool IsEmptyOnAnimComplete() const {
    return onAnimComplete_.PersistentListenerCount() == 0;
  }

  // The tween type naming this component's sequences, with the target's hash code.
  virtual TweenHelper::ETweenType TweenType() const { return tweenType_; }
  virtual void SetTweenType(TweenHelper::ETweenType type) { tweenType_ = type; }
  // Re-reads start properties a kind captures from the target.
  virtual void ResetStartProp() {}
  // Puts the target at the kind's end value (true) or start value (false) without tweening.
  virtual void ResetValue(bool isEnd) { (void)isEnd; }

  // The sequence of the current play; none when nothing plays.
  std::shared_ptr<engine::tween::Sequence> AnimSequence() const { return animSequence_; }
  // The clock reading at which a waiting start fires; 0 when none waits.
  double InvokeTimeEndTick() const { return invokeTimeEndTick_; }
  // True while the completion event is being raised.
  bool IsCallingComplete() const { return isCallingComplete_; }

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

  // The kind adds its tweens to `sequence`, which runs them over `duration` with `ease`.
  virtual void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
                       engine::tween::Ease ease);
  // Raise the begin and completion events; kinds add their own steps around them.
  virtual void OnAnim_Begin();
  virtual void OnAnim_Complete();

  // The timed start's clock: real time with IndependentUpdate, scaled game time otherwise.
  double Clock() const;
  // Fires a waiting start that has fallen due.
  void CheckInvokeTime();
  // The part of `duration` left for a tween of x from `start` to `end` that already stands at
  // `current`; the whole duration when start and end are the same.
  static float RemainingDuration(float duration, float start, float end, float current);
  // The start of a tween of a vector property from `configured` to `end`; with `useCurrent`
  // it is `current` instead and `duration` becomes the part still ahead (by x).
  static engine::Vector3 StartOf(bool useCurrent, engine::Vector3 configured, engine::Vector3 end,
                                 engine::Vector3 current, float& duration);
  // The target for ResetValue; without one, the kinds' warning line and none.
  engine::Transform* TargetForReset() const;
  // Kills the current sequence by AnimExcType; nothing when none is held.
  void KillByExclusiveRule(bool complete);

 private:
  engine::Ref<engine::Transform> target_;
  std::shared_ptr<engine::tween::Sequence> animSequence_;
  // Counts plays, so the kill action of an earlier sequence never clears a later one.
  uint64_t playNumber_ = 0;
  double invokeTimeEndTick_ = 0.0;
  bool isCallingComplete_ = false;
  TweenHelper::ETweenType tweenType_ = TweenHelper::ETweenType::ETT_None;
  engine::Event<> onAnimBegin_;
  engine::Event<> onAnimComplete_;
};

}  // namespace orvessa
