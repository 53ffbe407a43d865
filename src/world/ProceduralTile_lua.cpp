#include <cstdint>
#include <memory>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralScriptClasses.h"
#include "world/ProceduralTile.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// The map's tiles are made by the streaming manager; scripts reach them through
// ProceduralMgr.Instance:GetTileObjectChanged(x, z). `New(mgr, x, z)` makes one of that manager
// (nil: of none, so an empty tile shows nothing).
void RegisterProceduralTile(lua::LuaState& state) {
  lua::SharedClassBinder<ProceduralTile>(state, "ProceduralTile")
      .Static("New", [](ProceduralMgr* mgr, int32_t x,
                        int32_t z) { return std::make_shared<ProceduralTile>(mgr, x, z); })
      .Static("IsNeedHideForst", &ProceduralTile::IsNeedHideForst)
      .Static("GetObjPoolInfo", &ProceduralTile::GetObjPoolInfo)
      .Method("Create", &ProceduralTile::Create)
      .Method("Refresh", &ProceduralTile::Refresh)
      .Method("Destroy", &ProceduralTile::Destroy)
      .Method("UpdateForest", &ProceduralTile::UpdateForest)
      .Property("IsDestroyed", &ProceduralTile::IsDestroyed, &ProceduralTile::SetIsDestroyed)
      .Property("PrefabName", &ProceduralTile::PrefabName)
      .Property("TileObjectChanged", &ProceduralTile::TileObjectChanged,
                &ProceduralTile::SetTileObjectChanged)
      .Property("IsLoaded", &ProceduralTile::IsLoaded)
      .Property("MainObject", &ProceduralTile::MainObject)
      .Property("SubObjectsCount", &ProceduralTile::SubObjectsCount)
      .Method("GetMainObject", &ProceduralTile::GetMainObject)
      .Property("Root", &ProceduralTile::Root)
      .Property("X", &ProceduralTile::X)
      .Property("Z", &ProceduralTile::Z)
      .Method("ToString", &ProceduralTile::ToString);
}

}  // namespace orvessa
