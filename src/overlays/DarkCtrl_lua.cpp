/*
 * Gives Lua scripts the night component and the longest delay, one value shared by all components.
 * A new value counts from the next SetDarkOn; delays already drawn stay.
 */
#include "overlays/DarkCtrl.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterDarkCtrl(lua::LuaState& state) {
  lua::ClassBinder<DarkCtrl>(state, "DarkCtrl")
      .Static("New", lua::ComponentConstructor<DarkCtrl>())
      .StaticField(
          "DrakEnableDelayTime", [] { return DarkCtrl::DrakEnableDelayTime; },
          [](float seconds) { DarkCtrl::DrakEnableDelayTime = seconds; })
      .Method("SetDarkOn", &DarkCtrl::SetDarkOn);
}

}  // namespace orvessa
