/*
 * Plays a scale change in two stages, forward or mirrored, through one shared routine that differs
 * only in the order of the scales and the event raised at the end. That routine first finishes any
 * scale tween still registered for the target, then sets the opening scale and queues both stages
 * in a new sequence. The target is settled at wake, and a play at start may be immediate or
 * delayed.
 */
#include "ui/components/Anim_ScalePro.h"

#include <memory>

#include "core/helper/Log.h"
#include "core/settings/TweenHelper.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/TransformTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_ScalePro::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_ScalePro", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_ScalePro>(); });
    info.AddField(engine::MakeField("StartScale", &Anim_ScalePro::StartScale))
        .AddField(engine::MakeField("InterScale", &Anim_ScalePro::InterScale))
        .AddField(engine::MakeField("EndScale", &Anim_ScalePro::EndScale))
        .AddField(engine::MakeField("Duration2Inter", &Anim_ScalePro::Duration2Inter))
        .AddField(engine::MakeField("Duration2End", &Anim_ScalePro::Duration2End))
        .AddField(engine::MakeField("Delay", &Anim_ScalePro::Delay))
        .AddField(engine::MakeField("OnAnimComplete", &Anim_ScalePro::OnAnimComplete))
        .AddField(
            engine::MakeField("OnAnimComplete_Reverse", &Anim_ScalePro::OnAnimComplete_Reverse))
        .AddField(engine::MakeField("InvokeTime", &Anim_ScalePro::InvokeTime))
        .AddField(engine::MakeField("PlayOnStart", &Anim_ScalePro::PlayOnStart))
        .AddField(engine::MakeField("TargetTransform", &Anim_ScalePro::TargetTransform));
    // The delayed start calls DoAnim by this name, so the two strings must stay the same.
    info.AddMessage("DoAnim", &Anim_ScalePro::DoAnim);
    info.AddMessage("RevertAnim", &Anim_ScalePro::RevertAnim);
    return info;
  }();
  return type;
}

void Anim_ScalePro::SetInterScaleFloat(float value) {
  InterScale = engine::Vector3{value, value, value};
}

void Anim_ScalePro::SetEndScaleFloat(float value) {
  EndScale = engine::Vector3{value, value, value};
}

void Anim_ScalePro::OnWake() {
  if (!TargetTransform) TargetTransform = GetTransform();
}

// InvokeTime postpones the whole pop, so the target keeps its present scale meanwhile. Delay acts
// later, inside the pop, with the opening scale already set. With InvokeTime 1 and Delay 0.5, the
// opening scale appears at 1 s and starts to change at 1.5 s.
void Anim_ScalePro::OnStart() {
  if (!PlayOnStart) return;
  if (InvokeTime > 0.0f) {
    Invoke("DoAnim", InvokeTime);
  } else {
    DoAnim();
  }
}

void Anim_ScalePro::DoAnim() {
  Pop(StartScale, InterScale, EndScale, &Anim_ScalePro::OnAnimComplete);
}

void Anim_ScalePro::RevertAnim() {
  Pop(EndScale, InterScale, StartScale, &Anim_ScalePro::OnAnimComplete_Reverse);
}

// `completed` is a pointer to a member, so the event is picked by direction here but looked up on
// the component only when the pop ends.
void Anim_ScalePro::Pop(engine::Vector3 from, engine::Vector3 middle, engine::Vector3 to,
                        engine::Event<> Anim_ScalePro::*completed) {
  if (!TargetTransform) {
    Log::Error("Anim_ScalePro: no target on {0}", GetName());
    return;
  }
  // The completion actions of the killed tweens may destroy this component or its target.
  const engine::Ref<Anim_ScalePro> self(this);
  // Must come before the new sequence takes the same id, or the kill would hit that one too.
  // Because it completes the old tweens, the event of an interrupted pop can be raised here,
  // before the new pop begins.
  TweenHelper::KillTweener(TargetTransform.Get(), TweenHelper::ETweenType::ETT_Scale, true);
  if (!self || !TargetTransform) return;
  engine::Transform* target = TargetTransform.Get();
  auto sequence = TweenHelper::GetSequence(target, TweenHelper::ETweenType::ETT_Scale);
  // Set after the kill, since completing an old tween writes its own end scale. It also shows
  // during Delay.
  target->SetLocalScale(from);
  auto first = transform_tweens::LocalScale(target, middle, Duration2Inter);
  first->SetDelay(Delay);
  // Append places the stages one after the other: with Delay 0.5, Duration2Inter 1 and
  // Duration2End 2, the second starts at 1.5 s and the event comes at 3.5 s.
  sequence->Append(first);
  auto second = transform_tweens::LocalScale(target, to, Duration2End);
  // Attached to the second stage only, so reaching the middle scale raises nothing. The Ref keeps
  // the call from touching a component destroyed during the pop.
  second->OnComplete([self, completed] {
    if (Anim_ScalePro* component = self.Get()) (component->*completed).Invoke();
  });
  sequence->Append(second);
}

}  // namespace orvessa
