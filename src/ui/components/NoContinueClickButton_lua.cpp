/*
 * Binds the click relay for Lua, with its event reached through a handle.
 */
#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// The cast is unchecked, so this may be given nothing but a NoContinueClickButton; the property
// below meets that by passing the bound button.
engine::Event<>& ClickOf(engine::Component& c) {
  return static_cast<NoContinueClickButton&>(c).onClick;
}

}  // namespace

// The onClick reader receives a const button but the handle needs a mutable one, hence its
// const_cast.
void RegisterNoContinueClickButton(lua::LuaState& state) {
  using Button = NoContinueClickButton;
  lua::ClassBinder<Button> binder(state, "NoContinueClickButton");
  BindField(binder, "delay", &Button::delay);
  BindField(binder, "invokeTime", &Button::invokeTime);
  binder
      .Static("New", lua::ComponentConstructor<Button>())
      // The click as an event handle; assigning a handle copies its event in.
      .Property(
          "onClick", [](const Button& b) { return ViewOf(const_cast<Button&>(b), ClickOf); },
          [](Button& b, const std::optional<EventHandle<>>& e) { b.onClick = EventFrom(e); })
      .Method("Press", &Button::Press);
}

}  // namespace orvessa
