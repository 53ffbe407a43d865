/*
 * Scales the target from StartScale to EndScale as part of a play and reports the completion.
 * AddAnim sets the starting scale and joins the tween. DisplayUIPopAnim sets up scales, timing and
 * callbacks in one call and then plays. On completion the base class goes first, then EndCallback
 * runs the Lua function and after it the native callback.
 */
#include "ui/components/Anim_NScale.h"

#include <memory>
#include <utility>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/PartTween.h"

namespace orvessa {

const engine::TypeInfo& Anim_NScale::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NScale", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NScale>(); });
    info.AddField(engine::MakeField("StartScale", &Anim_NScale::StartScale))
        .AddField(engine::MakeField("UseCurrentAsStart", &Anim_NScale::UseCurrentAsStart))
        .AddField(engine::MakeField("EndScale", &Anim_NScale::EndScale))
        .AddField(engine::MakeField("temps", &Anim_NScale::temps))
        .AddField(engine::MakeField("tempe", &Anim_NScale::tempe));
    // Lets EndCallback be reached by name as well as from OnAnim_Complete.
    info.AddMessage("EndCallback", &Anim_NScale::EndCallback);
    return info;
  }();
  return type;
}

void Anim_NScale::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                          float duration, engine::tween::Ease ease) {
  // StartOf may shorten duration when starting from the current scale, so it has to come before
  // the tween that uses it.
  target->SetLocalScale(
      StartOf(UseCurrentAsStart, StartScale, EndScale, target->LocalScale(), duration));
  JoinPartTween<engine::Vector3>(
      sequence, target, &engine::Transform::LocalScale, &engine::Transform::SetLocalScale, target,
      ease, [&](auto get, auto set) {
        return engine::tween::Tweens::ToVector3(get, set, EndScale, duration);
      });
}

void Anim_NScale::ResetValue(bool isEnd) {
  if (engine::Transform* target = TargetForReset()) {
    target->SetLocalScale(isEnd ? EndScale : StartScale);
  }
}

void Anim_NScale::SetLuaFunction(const lua::LuaFunction& function) {
  luaFunction_ = function;
  PlayAnim();
}

void Anim_NScale::ScaleParam(engine::Vector3 startScale, engine::Vector3 endScale) {
  StartScale = startScale;
  EndScale = endScale;
}

void Anim_NScale::DisplayUIPopAnim(float startScale, float endScale, float delay, float duration,
                                   Action callback, const lua::LuaFunction& function) {
  engine::Transform* target = Target();
  // Without a target nothing is stored, so earlier scales and callbacks stay and the new ones are
  // not called.
  if (!target) return;
  StartScale = engine::Vector3{startScale, startScale, startScale};
  EndScale = engine::Vector3{endScale, endScale, endScale};
  // Applied here already, since AddAnim sets the starting scale only once the tween is built. A
  // startScale of 0.5 gives 0.5 on all three axes.
  target->SetLocalScale(StartScale);
  displayUIPopAnimCallback_ = std::move(callback);
  // Both callbacks are replaced on each call; passing empty ones drops those of an earlier pop.
  luaFunction_ = function;
  InvokeTime = delay;
  Duration = duration;
  PlayAnim();
}

void Anim_NScale::EndCallback() {
  // Either step may destroy this component.
  const engine::Ref<Anim_NScale> self(this);
  if (!luaFunction_.IsEmpty()) {
    // A local copy keeps the function alive if it replaces the stored one or destroys the
    // component while running.
    const lua::LuaFunction function = luaFunction_;
    function.Call();
  }
  if (!self) return;
  if (displayUIPopAnimCallback_) {
    // Copied for the same reason; it stays stored, so later completions run it again until it is
    // replaced.
    const Action callback = displayUIPopAnimCallback_;
    callback();
  }
}

void Anim_NScale::OnAnim_Complete() {
  const engine::Ref<Anim_NScale> self(this);
  Anim_NBase::OnAnim_Complete();
  if (self) EndCallback();
}

}  // namespace orvessa
