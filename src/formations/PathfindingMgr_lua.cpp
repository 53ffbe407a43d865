#include <cstdint>

#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/PathfindingMgr.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterPathfindingMgr(lua::LuaState& state) {
  using PathType = PathfindingMgr::PathType;
  lua::ClassBinder<PathfindingMgr>(state, "PathfindingMgr")
      .Static("New", lua::ComponentConstructor<PathfindingMgr>())
      .StaticField("Instance", [] { return PathfindingMgr::Instance(); })
      .Static("SetPathColor", &PathfindingMgr::SetPathColor)
      // The world points are an array of Vector3 tables.
      .Method(
          "NewPathByTroops",
          [](PathfindingMgr& manager, int64_t id, const lua::LuaTable& points, UnitType unitType) {
            manager.NewPathByTroops(id, Vector3sOf(points, 3, "NewPathByTroops"), unitType);
          })
      .Method("RemoveItem", &PathfindingMgr::RemoveItem)
      .Method("IsExistPath", &PathfindingMgr::IsExistPath)
      .Static("RemovePath", &PathfindingMgr::RemovePath)
      .Static("UpdatePath", &PathfindingMgr::UpdatePath)
      .Static("SetPathActive", &PathfindingMgr::SetPathActive);
  lua::BindEnum<PathType>(state, "PathfindingMgr.PathType",
                          {{"Own", PathType::Own},
                           {"Ally", PathType::Ally},
                           {"Neutrality", PathType::Neutrality},
                           {"Enemy", PathType::Enemy},
                           {"None", PathType::None}});
  RegisterPathfindingMgrQueries(state);
}

}  // namespace orvessa
