#include <optional>

#include "platform/lua/Lua.h"
#include "world/WorldBindings.h"

namespace orvessa {

void BindWorldView(WorldBinder& binder, lua::LuaState& /*state*/) {
  binder.Static("SetConfig", &World::SetConfig)
      .Static("OnLodChanged", &World::OnLodChanged)
      .Static("DebugPrint", &World::DebugPrint)
      .Static("UpdateTileForce",
              [](std::optional<bool> checkLevel) {
                World::UpdateTileForce(checkLevel.value_or(false));
              })
      .Static("IsVisiableLoaded", &World::IsVisiableLoaded)
      .Method("ShowAll", &World::ShowAll);
}

}  // namespace orvessa
