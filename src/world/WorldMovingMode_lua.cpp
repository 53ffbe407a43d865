#include <cstdint>
#include <optional>

#include "platform/lua/Lua.h"
#include "world/MapBuildingMover.h"
#include "world/World.h"
#include "world/WorldBindings.h"

namespace orvessa {

// Moving mode's statics on the class table (the tip colour from a table as
// World.UpdateMovingTip(param)); the refresh request and the late tick on the facade object
// (World.Instance:UpdateMovingTip()).
void BindWorldMovingMode(WorldBinder& binder, lua::LuaState& /*state*/) {
  binder
      .Static("EnableMovingMode",
              [](bool enable, const lua::LuaTable& param, std::optional<int32_t> elemType) {
                World::EnableMovingMode(enable, param, elemType.value_or(0));
              })
      .Static("UpdateMovingTip", [](const lua::LuaTable& param) { World::UpdateMovingTip(param); })
      .Static("UpdateMovingEntiyEffect", &World::UpdateMovingEntiyEffect)
      .Static("GetMovingElemCheckResult", &World::GetMovingElemCheckResult)
      .Static("MovingColliderCheck", &World::MovingColliderCheck)
      .Static("ShowMovingTipCircle", &World::ShowMovingTipCircle)
      .StaticField("EnableDragMover", &World::EnableDragMover)
      .StaticField("MapMover", &World::MapMover)
      .Method("UpdateMovingTip", [](World& world) { world.UpdateMovingTip(); })
      .Method("OnLateUpdate", &World::OnLateUpdate);
}

}  // namespace orvessa
