/*
 * Gives Lua the settings, play controls and events that the tween components share, plus the enum
 * for the exclusive rule. Settings are bound to data members, while the target, tween type and
 * queries go through the C++ accessors. Each event is reached through one overloaded method: with
 * a function it adds a listener, and without one it returns a view that finds the event through
 * BeginOf or CompleteOf.
 */
#include "core/lua/bindings/EventHandles.h"
#include "core/lua/bindings/TweenTypes.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NBase.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// The static_cast is not checked at run time, so the component must be an Anim_NBase. The calls
// below keep to this by handing ViewOf a Base&. CompleteOf relies on the same rule.
engine::Event<>& BeginOf(engine::Component& c) {
  return static_cast<Anim_NBase&>(c).OnAnimBegin();
}
engine::Event<>& CompleteOf(engine::Component& c) {
  return static_cast<Anim_NBase&>(c).OnAnimComplete();
}

}  // namespace

void RegisterAnim_NBase(lua::LuaState& state) {
  using Base = Anim_NBase;
  using Exclusive = Anim_NBase::EAnimExclusiveType;
  lua::ClassBinder<Base> binder(state, "Anim_NBase");
  // The names are listed by hand, so a new enumerator stays unknown to scripts until it is added
  // here.
  lua::BindEnum<Exclusive>(
      state, "Anim_NBase.EAnimExclusiveType",
      {{"EAET_Self", Exclusive::EAET_Self}, {"EAET_SameType", Exclusive::EAET_SameType}});
  // AnimExcType and FinishLastAnim are read when a kill happens, so a change affects the sequence
  // now running. Delay, Duration, EaseType and the loop settings are handed over while DoAnim
  // builds the sequence, so a change to them waits for the next play.
  BindField(binder, "AnimExcType", &Base::AnimExcType);
  BindField(binder, "InvokeTime", &Base::InvokeTime);
  BindField(binder, "Delay", &Base::Delay);
  BindField(binder, "Duration", &Base::Duration);
  BindField(binder, "EaseType", &Base::EaseType);
  BindField(binder, "PlayOnStart", &Base::PlayOnStart);
  BindField(binder, "LoopThisAnim", &Base::LoopThisAnim);
  BindField(binder, "LoopCount", &Base::LoopCount);
  BindField(binder, "AnimLoopType", &Base::AnimLoopType);
  BindField(binder, "FinishLastAnim", &Base::FinishLastAnim);
  BindField(binder, "IndependentUpdate", &Base::IndependentUpdate);
  binder
      .Static("New", lua::ComponentConstructor<Base>())
      // obj:OnAnimBegin(f) / obj:OnAnimComplete(f): f() from then on; the listener id.
      // obj:OnAnimBegin() / obj:OnAnimComplete(): the event's handle (RemoveListener(id), ...).
      .Method(
          "OnAnimBegin", [](Base& c) { return ViewOf<Base>(c, &BeginOf); },
          [](Base& c, const lua::LuaFunction& f) { return lua::AddListener(c.OnAnimBegin(), f); })
      .Method(
          "OnAnimComplete", [](Base& c) { return ViewOf<Base>(c, &CompleteOf); },
          [](Base& c, const lua::LuaFunction& f) {
            // The function joins the event's listeners, unlike the onFinshed property of
            // Anim_MarqueeText, where a new function replaces the old one.
            return lua::AddListener(c.OnAnimComplete(), f);
          })
      .Method("PlayAnim", &Base::PlayAnim)
      .Method("DoAnim", &Base::DoAnim)
      .Method("StopAnim", &Base::StopAnim)
      .Method("CancelAnim", &Base::CancelAnim)
      .Method("Replay", &Base::Replay)
      .Method("SetInvokeTime", &Base::SetInvokeTime)
      .Method("SetDelay", [](Base& c, float seconds) { c.SetDelay(seconds); })
      .Method("SetLoop", &Base::SetLoop)
      .Method("SetIndependentUpdate", &Base::SetIndependentUpdate)
      .Property(
          "Target", [](const Base& c) { return c.Target(); },
          [](Base& c, engine::Transform* t) { c.SetTarget(t); })
      .Property("IsLoop", &Base::IsLoop)
      .Property("IsEmptyOnAnimComplete", &Base::IsEmptyOnAnimComplete)
      .Property(
          "TweenType", [](const Base& c) { return c.TweenType(); },
          [](Base& c, TweenHelper::ETweenType t) { c.SetTweenType(t); })
      .Method("ResetStartProp", [](Base& c) { c.ResetStartProp(); })
      .Method("ResetValue", [](Base& c, bool isEnd) { c.ResetValue(isEnd); })
      .Method("AnimSequence", &Base::AnimSequence)
      .Method("InvokeTimeEndTick", &Base::InvokeTimeEndTick)
      .Method("IsCallingComplete", &Base::IsCallingComplete);
}

}  // namespace orvessa
