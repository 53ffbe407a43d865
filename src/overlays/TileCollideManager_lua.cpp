#include "overlays/OverlaysSubsystem.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTileCollideManager(lua::LuaState& state) {
  lua::ClassBinder<TileCollideManager>(state, "TileCollideManager")
      .Static("New", lua::ComponentConstructor<TileCollideManager>())
      .Method("Add", &TileCollideManager::Add)
      .Method("Remove", &TileCollideManager::Remove);
}

}  // namespace orvessa
