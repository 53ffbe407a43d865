#include "resources/cache/KBehaviourEvent_lua.h"

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KBehaviour.h"

namespace orvessa {

// event:Add(fn) and event:Remove(fn) (fn receives the component); event:HasHandlers();
// event:Raise(component) calls the handlers as a destroy would.
void RegisterKBehaviourEvent(lua::LuaState& state) {
  lua::SharedClassBinder<KBehaviourEvent>(state, "KBehaviourEvent")
      .Method("Add",
              [](KBehaviourEvent& event, const lua::LuaFunction& function) { event.Add(function); })
      .Method("Remove", [](KBehaviourEvent& event,
                           const lua::LuaFunction& function) { return event.Remove(function); })
      .Method("HasHandlers", &KBehaviourEvent::HasHandlers)
      .Method("Raise",
              [](const KBehaviourEvent& event, KBehaviour* behaviour) { event.Raise(behaviour); });
}

}  // namespace orvessa
