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
      .Static("SetPathColor", &PathfindingMgr::SetPathColor);
  lua::BindEnum<PathType>(state, "PathfindingMgr.PathType",
                          {{"Own", PathType::Own},
                           {"Ally", PathType::Ally},
                           {"Neutrality", PathType::Neutrality},
                           {"Enemy", PathType::Enemy},
                           {"None", PathType::None}});
}

}  // namespace orvessa
