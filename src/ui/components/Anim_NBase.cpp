/*
 * Runs the plays of a tween component from timed start to completion. PlayAnim calls DoAnim at
 * once or records a due time that OnTick checks; DoAnim kills the previous play, gets a sequence
 * from TweenHelper, lets the derived AddAnim fill it, then sets delay, callbacks, loops and clock.
 * Stopping, cancelling, replaying and disabling go through KillByExclusiveRule. Kills can run
 * callbacks that start another play, so playNumber_ tells an older sequence from the current one.
 */
#include "ui/components/Anim_NBase.h"

#include <memory>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& Anim_NBase::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NBase", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_NBase>(); });
    using Exclusive = EAnimExclusiveType;
    info.AddField(MakeEnumField("AnimExcType", &Anim_NBase::AnimExcType, Exclusive::EAET_SameType,
                                "exclusive type"))
        .AddField(engine::MakeField("TargetTransform", &Anim_NBase::target_))
        .AddField(engine::MakeField("InvokeTime", &Anim_NBase::InvokeTime))
        .AddField(engine::MakeField("Delay", &Anim_NBase::Delay))
        .AddField(engine::MakeField("Duration", &Anim_NBase::Duration))
        .AddField(MakeEnumField("EaseType", &Anim_NBase::EaseType, engine::tween::Ease::InOutFlash,
                                "ease type"))
        .AddField(engine::MakeField("PlayOnStart", &Anim_NBase::PlayOnStart))
        .AddField(engine::MakeField("LoopThisAnim", &Anim_NBase::LoopThisAnim))
        .AddField(engine::MakeField("LoopCount", &Anim_NBase::LoopCount))
        .AddField(MakeEnumField("AnimLoopType", &Anim_NBase::AnimLoopType,
                                engine::tween::LoopType::Incremental, "loop type"))
        .AddField(engine::MakeField("FinishLastAnim", &Anim_NBase::FinishLastAnim))
        .AddField(engine::MakeField("OnAnimBegin", &Anim_NBase::onAnimBegin_))
        .AddField(engine::MakeField("OnAnimComplete", &Anim_NBase::onAnimComplete_))
        .AddField(engine::MakeField("IndependentUpdate", &Anim_NBase::IndependentUpdate));
    info.AddMessage("PlayAnim", &Anim_NBase::PlayAnim);
    info.AddMessage("DoAnim", &Anim_NBase::DoAnim);
    info.AddMessage("StopAnim", &Anim_NBase::StopAnim);
    info.AddMessage("CancelAnim", &Anim_NBase::CancelAnim);
    info.AddMessage("Replay", &Anim_NBase::Replay);
    return info;
  }();
  return type;
}

void Anim_NBase::OnWake() {
  // A target set earlier is kept. If there is no parent to fall back on either, DoAnim logs an
  // error and builds nothing.
  if (target_) return;
  if (engine::Transform* own = GetTransform()) target_ = own->GetParent();
}

void Anim_NBase::OnEnable() {
  if (PlayOnStart) PlayAnim();
}

void Anim_NBase::OnDisable() {
  // A component that is not played on enable keeps both its waiting start and its sequence when
  // disabled.
  if (!PlayOnStart) return;
  invokeTimeEndTick_ = 0.0;
  KillByExclusiveRule(FinishLastAnim);
}

void Anim_NBase::OnTick() {
  CheckInvokeTime();
}

double Anim_NBase::Clock() const {
  return IndependentUpdate ? engine::Time::RealtimeSinceStartupAsDouble()
                           : engine::Time::TimeAsDouble();
}

void Anim_NBase::CheckInvokeTime() {
  // Zero means no start is waiting. With InvokeTime 0.5 at clock 12.0 the due time is 12.5: a tick
  // at 12.4 returns here, and the first tick at 12.5 or later plays.
  if (invokeTimeEndTick_ <= 0.0 || invokeTimeEndTick_ > Clock()) return;
  DoAnim();
  invokeTimeEndTick_ = 0.0;
}

void Anim_NBase::PlayAnim() {
  if (InvokeTime <= 0.0f) {
    DoAnim();
    return;
  }
  // A sequence already running goes on during the wait; DoAnim kills it when the start falls due.
  // The due time is a reading of the clock selected now.
  invokeTimeEndTick_ = Clock() + static_cast<double>(InvokeTime);
}

void Anim_NBase::DoAnim() {
  // The kill must come before GetSequence: under EAET_SameType it goes by target and tween type,
  // which the new sequence shares. It also comes before the target check, so a play without a
  // target still ends the previous one.
  KillByExclusiveRule(FinishLastAnim);
  engine::Transform* target = target_.Get();
  if (!target) {
    Log::Error("Anim_NBase.DoAnim: no target on {0}", GetName());
    return;
  }
  auto sequence = TweenHelper::GetSequence(target, TweenType());
  animSequence_ = sequence;
  const uint64_t play = ++playNumber_;
  AddAnim(*sequence, target, Duration, EaseType);
  sequence->SetDelay(Delay);
  const engine::Ref<Anim_NBase> self(this);
  sequence->OnComplete([self] {
    if (Anim_NBase* component = self.Get()) component->OnAnim_Complete();
  });
  if (LoopThisAnim) sequence->SetLoops(LoopCount, AnimLoopType);
  if (IndependentUpdate) sequence->SetUpdate(true);
  // If the sequence of play 1 dies while play 2 is current, 1 differs from 2 and the newer
  // sequence stays held.
  sequence->OnKill([self, play] {
    Anim_NBase* component = self.Get();
    if (component && component->playNumber_ == play) component->animSequence_.reset();
  });
  // Raised last, so a begin listener finds AnimSequence() fully set up and can stop it.
  OnAnim_Begin();
}

void Anim_NBase::StopAnim() {
  invokeTimeEndTick_ = 0.0;
  KillByExclusiveRule(FinishLastAnim);
}

void Anim_NBase::CancelAnim() {
  invokeTimeEndTick_ = 0.0;
  KillByExclusiveRule(false);
}

void Anim_NBase::Replay() {
  invokeTimeEndTick_ = 0.0;
  // PlayAnim alone would leave the old sequence running until InvokeTime has passed.
  KillByExclusiveRule(FinishLastAnim);
  PlayAnim();
}

void Anim_NBase::SetLoop(bool enableLoop, int count) {
  LoopThisAnim = enableLoop;
  LoopCount = count;
}

void Anim_NBase::KillByExclusiveRule(bool complete) {
  if (!animSequence_) return;
  // Held here: the kill's actions may clear the member or start a new play.
  const std::shared_ptr<engine::tween::Sequence> sequence = animSequence_;
  const uint64_t play = playNumber_;
  if (AnimExcType == EAnimExclusiveType::EAET_SameType) {
    TweenHelper::KillTweener(target_.Get(), TweenType(), complete);
    // A sequence whose id no longer names it (its target changed) still dies.
    sequence->Kill(complete);
  } else {
    sequence->Kill(complete);
  }
  // A kill action that started a new play has raised playNumber_, say from 4 to 5, and
  // animSequence_ then holds the new sequence, which must not be dropped.
  if (playNumber_ == play) animSequence_.reset();
}

float Anim_NBase::RemainingDuration(float duration, float start, float end, float current) {
  // Equal ends leave nothing to divide by: the tween takes its whole time.
  if (end == start) return duration;
  // For duration 2, start 0, end 10 and current 4 this gives 2 * 6 / 10 = 1.2 seconds. Nothing is
  // clamped: a current of -5 gives 3.
  return duration * (end - current) / (end - start);
}

engine::Vector3 Anim_NBase::StartOf(bool useCurrent, engine::Vector3 configured,
                                    engine::Vector3 end, engine::Vector3 current, float& duration) {
  if (!useCurrent) return configured;
  // Only x is measured, so a tween that changes y or z alone has equal x ends and keeps its whole
  // duration.
  duration = RemainingDuration(duration, configured.x, end.x, current.x);
  return current;
}

engine::Transform* Anim_NBase::TargetForReset() const {
  engine::Transform* target = target_.Get();
  if (!target) engine::Debug::LogWarning(Format("Missing Target in ResetValue.\n"));
  return target;
}

// The base adds no tweens, so a plain Anim_NBase plays an empty sequence.
void Anim_NBase::AddAnim(engine::tween::Sequence& /*sequence*/, engine::Transform* /*target*/,
                         float /*duration*/, engine::tween::Ease /*ease*/) {}

void Anim_NBase::OnAnim_Begin() {
  onAnimBegin_.Invoke();
}

void Anim_NBase::OnAnim_Complete() {
  // A listener may complete a sequence of this component again, for instance through StopAnim; the
  // nested call returns here instead of raising the event within itself.
  if (isCallingComplete_) return;
  isCallingComplete_ = true;
  const engine::Ref<Anim_NBase> self(this);
  onAnimComplete_.Invoke();
  // A listener may have destroyed the component, so the flag is written only through the Ref.
  if (Anim_NBase* component = self.Get()) component->isCallingComplete_ = false;
}

}  // namespace orvessa
