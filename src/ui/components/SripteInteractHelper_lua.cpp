#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/SripteInteractHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

engine::Event<>& TapOf(engine::Component& c) {
  return static_cast<SripteInteractHelper&>(c).onEventTap;
}

}  // namespace

void RegisterSripteInteractHelper(lua::LuaState& state) {
  using Helper = SripteInteractHelper;
  lua::ClassBinder<Helper>(state, "SripteInteractHelper")
      .Static("New", lua::ComponentConstructor<Helper>())
      // The tap as an event handle; assigning a handle copies its event in.
      .Property(
          "onEventTap", [](const Helper& h) { return ViewOf(const_cast<Helper&>(h), TapOf); },
          [](Helper& h, const std::optional<EventHandle<>>& e) { h.onEventTap = EventFrom(e); })
      // Scripts hold no gesture: the tap is raised without one.
      .Method("OnTap", [](Helper& h) { h.OnTap(nullptr); });
}

}  // namespace orvessa
