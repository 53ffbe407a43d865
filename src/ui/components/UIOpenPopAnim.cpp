/*
 * Plays two chained scale pops and, independently of them, counts game time towards one script
 * call. `DisplayUIPopAnim` starts the first pop and arms the timer through `bFlag`; `OnTick` does
 * the counting and fires once. `OverTimer` and destruction disarm it.
 */
#include "ui/components/UIOpenPopAnim.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& UIOpenPopAnim::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIOpenPopAnim", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIOpenPopAnim>(); });
    info.AddField(engine::MakeField("anim_NScale1", &UIOpenPopAnim::anim_NScale1))
        .AddField(engine::MakeField("anim_NScale2", &UIOpenPopAnim::anim_NScale2))
        .AddField(engine::MakeField("animTragetTransform", &UIOpenPopAnim::animTragetTransform))
        .AddField(engine::MakeField("isStartRootUIZero", &UIOpenPopAnim::isStartRootUIZero));
    // Registered as a message as well, so it can be invoked by name.
    info.AddMessage("OverTimer", &UIOpenPopAnim::OverTimer);
    return info;
  }();
  return type;
}

void UIOpenPopAnim::OnWake() {
  if (engine::Transform* root = animTragetTransform.Get(); root && isStartRootUIZero) {
    root->SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
  }
}

void UIOpenPopAnim::DisplayUIPopAnim(float startScale1, float endScale1, float delayToAnim1,
                                     float durationToAnim1, float startScale2, float endScale2,
                                     float delayToAnim2, float durationToAnim2, float delay,
                                     float duration, const lua::LuaFunction& luaFunction) {
  // Disarmed before the check below, so an early return also cancels the call of an earlier
  // opening.
  bFlag = false;
  timer = 0.0f;
  Anim_NScale* first = anim_NScale1.Get();
  if (!first || !anim_NScale2) return;
  // The second pop is the one named now; it stays the first pop's callback for every later
  // completion.
  const engine::Ref<Anim_NScale> second = anim_NScale2;
  // The callback captures the second pop's numbers by value, since it runs after this method has
  // returned. It holds a handle, not a pointer, and does nothing if that component is gone by
  // then.
  first->DisplayUIPopAnim(
      startScale1, endScale1, delayToAnim1, durationToAnim1,
      [second, startScale2, endScale2, delayToAnim2, durationToAnim2] {
        if (Anim_NScale* pop = second.Get()) {
          pop->DisplayUIPopAnim(startScale2, endScale2, delayToAnim2, durationToAnim2, nullptr,
                                lua::LuaFunction());
        }
      },
      lua::LuaFunction());
  this->delay = delay;
  this->duration = duration;
  this->luaFunction = luaFunction;
  bFlag = true;
}

void UIOpenPopAnim::OverTimer() {
  // Stops only the timer: pops already started go on, and the function stays stored.
  bFlag = false;
  timer = 0.0f;
}

void UIOpenPopAnim::OnTick() {
  if (!bFlag) return;
  timer += engine::Time::DeltaTime();
  // With delay 0.5 and duration 0.25 the limit is 0.75, so ticks of 0.25 s fire on the third. When
  // both are 0 the call comes on the next counted tick, not at once.
  if (timer < duration + delay) return;
  // Cleared before the call, so a function that asks for a new opening keeps its call.
  bFlag = false;
  timer = 0.0f;
  if (!luaFunction.IsEmpty()) {
    // The call may start a new opening that overwrites `luaFunction`; the local copy keeps the
    // running function referenced until it returns.
    const lua::LuaFunction function = luaFunction;
    function.Call();
  }
}

void UIOpenPopAnim::OnDestroy() {
  bFlag = false;
  // Releases the reference to the script function.
  luaFunction = lua::LuaFunction();
}

}  // namespace orvessa
