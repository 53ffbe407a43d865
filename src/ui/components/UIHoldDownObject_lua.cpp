/*
 * Exposes the hold component to Lua, with callbacks and state as plain fields and the long-press
 * event as a handle property.
 */
#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIHoldDownObject.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// The cast is unchecked, so this accessor may be used only with a UIHoldDownObject, as the
// property below does.
engine::Event<>& LongpressOf(engine::Component& c) {
  return static_cast<UIHoldDownObject&>(c)._onLongpress;
}

}  // namespace

void RegisterUIHoldDownObject(lua::LuaState& state) {
  using Hold = UIHoldDownObject;
  lua::ClassBinder<Hold> binder(state, "UIHoldDownObject");
  BindField(binder, "_startTime", &Hold::_startTime);
  // OnTick reads the interval each frame, so a new value applies even during a hold.
  BindField(binder, "_interval", &Hold::_interval);
  BindField(binder, "_onPointDown", &Hold::_onPointDown);
  BindField(binder, "_onPointUp", &Hold::_onPointUp);
  BindField(binder, "_onDrag", &Hold::_onDrag);
  BindField(binder, "_onLongpressToLua", &Hold::_onLongpressToLua);
  BindField(binder, "_onPointerExit", &Hold::_onPointerExit);
  BindField(binder, "_onPointerClick", &Hold::_onPointerClick);
  // The live press state is writable too: setting it starts repeats, timed from _lastInvokeTime.
  BindField(binder, "_isPointDown", &Hold::_isPointDown);
  BindField(binder, "_lastInvokeTime", &Hold::_lastInvokeTime);
  BindField(binder, "isDrag", &Hold::isDrag);
  // The getter casts away const because the accessor behind the handle needs the mutable event.
  binder
      .Static("New", lua::ComponentConstructor<Hold>())
      // The long press as an event handle; assigning a handle copies its event in.
      .Property(
          "_onLongpress", [](const Hold& h) { return ViewOf(const_cast<Hold&>(h), LongpressOf); },
          [](Hold& h, const std::optional<EventHandle<>>& e) { h._onLongpress = EventFrom(e); })
      .Method("SetInterval", &Hold::SetInterval);
}

}  // namespace orvessa
