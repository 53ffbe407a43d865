/*
 * Exposes the one-shot timer to Lua, with its event reached through a handle instead of a plain
 * field.
 */
#include <optional>

#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TimerBehaviour.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// The cast is unchecked, so the component passed in has to be a TimerBehaviour.
engine::Event<>& TimeOutOf(engine::Component& c) {
  return static_cast<TimerBehaviour&>(c).OnTimeOut;
}

}  // namespace

void RegisterTimerBehaviour(lua::LuaState& state) {
  using Timer = TimerBehaviour;
  lua::ClassBinder<Timer> binder(state, "TimerBehaviour");
  BindField(binder, "timeOut", &Timer::timeOut);
  // Writable from scripts: a later time postpones a pending call and 0 cancels it, as the tick
  // compares against this value.
  BindField(binder, "callTime", &Timer::callTime);
  binder
      .Static("New", lua::ComponentConstructor<Timer>())
      // The time-out calls as an event handle; assigning a handle copies its event in.
      .Property(
          "OnTimeOut", [](const Timer& t) { return ViewOf(const_cast<Timer&>(t), TimeOutOf); },
          [](Timer& t, const std::optional<EventHandle<>>& e) { t.OnTimeOut = EventFrom(e); })
      .Method("DelayCall", &Timer::DelayCall);
}

}  // namespace orvessa
