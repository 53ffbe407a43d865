#include <cstdint>
#include <memory>

#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/ProceduralTile.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// The map's tiles are made by the streaming manager; scripts reach them through
// ProceduralMgr.Instance:GetTileObjectChanged(x, z). A tile made with New belongs to no map.
void RegisterProceduralTile(lua::LuaState& state) {
  lua::SharedClassBinder<ProceduralTile>(state, "ProceduralTile")
      .Static("New", [](int32_t x, int32_t z) { return std::make_shared<ProceduralTile>(x, z); })
      .Method("Create", &ProceduralTile::Create)
      .Method("Destroy", &ProceduralTile::Destroy)
      .Method("OnMainObjectLoaded", &ProceduralTile::OnMainObjectLoaded)
      .Method("OnObjectLoaded", &ProceduralTile::OnObjectLoaded)
      .Property("RequestCount", &ProceduralTile::RequestCount, &ProceduralTile::SetRequestCount)
      .Property("IsDestroyed", &ProceduralTile::IsDestroyed, &ProceduralTile::SetIsDestroyed)
      .Property("PrefabName", &ProceduralTile::PrefabName)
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
