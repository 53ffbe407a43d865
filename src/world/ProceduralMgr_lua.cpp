#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralMgr.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

void RegisterProceduralMgr(lua::LuaState& state) {
  lua::ClassBinder<ProceduralMgr>(state, "ProceduralMgr")
      .Static("New", lua::ComponentConstructor<ProceduralMgr>())
      .StaticField("Instance", [] { return ProceduralMgr::Instance(); })
      .Method("UpdateViewPosition", &ProceduralMgr::UpdateViewPosition)
      .Method("UpdateSightDistance", &ProceduralMgr::UpdateSightDistance)
      .Method("EnableViewUpdate", &ProceduralMgr::EnableViewUpdate)
      .Method("UpdateViewForce", &ProceduralMgr::UpdateViewForce)
      .Method("RefreshCenterPos", &ProceduralMgr::RefreshCenterPos)
      .Method("RefreshUpdateTileFlag", &ProceduralMgr::RefreshUpdateTileFlag);
}

}  // namespace orvessa
