/*
 * Gives Lua the class SelfStateChangeMonitor with `New` and the query `Inited`; the reports
 * themselves come from the component's life-cycle methods, not from scripts.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/SelfStateChangeMonitor.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfStateChangeMonitor(lua::LuaState& state) {
  lua::ClassBinder<SelfStateChangeMonitor>(state, "SelfStateChangeMonitor")
      .Static("New", lua::ComponentConstructor<SelfStateChangeMonitor>())
      .Method("Inited", &SelfStateChangeMonitor::Inited);
}

}  // namespace orvessa
