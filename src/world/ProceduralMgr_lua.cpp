#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralScriptClasses.h"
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
      .Method("RefreshUpdateTileFlag", &ProceduralMgr::RefreshUpdateTileFlag)
      .Method("IsTileLoaded", &ProceduralMgr::IsTileLoaded)
      .Property("GenQueueCount", &ProceduralMgr::GenQueueCount)
      .Method("EnableForceGenerate", &ProceduralMgr::EnableForceGenerate)
      .Property("IsForceGenerate", &ProceduralMgr::IsForceGenerate)
      .Property("IsLocked", &ProceduralMgr::IsLocked)
      .Method("GenerateSimple", &ProceduralMgr::GenerateSimple)
      .Method("GetTileObjectChanged", &ProceduralMgr::GetTileObjectChanged)
      .Property("FoucusCityID", &ProceduralMgr::FoucusCityID)
      .Method("ResetFocusCity", &ProceduralMgr::ResetFocusCity)
      .Method("ShowAll", &ProceduralMgr::ShowAll)
      .Method("ShowTerrain", &ProceduralMgr::ShowTerrain)
      .Method("ShowGroundTileDetail", &ProceduralMgr::ShowGroundTileDetail);
}

}  // namespace orvessa
