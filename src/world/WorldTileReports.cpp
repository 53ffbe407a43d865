// The per-tile callbacks the scripts can ask for: the held tiles of the streaming manager and
// the tiles it dropped, or without a callback a dump of the world's tile groups.

#include <cstdint>
#include <string>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralGroup.h"

namespace orvessa {

void World::UpdateActivedTiles(const lua::LuaFunction& callback) {
  if (callback.IsEmpty()) return;
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return;
  streaming->HandlehActivedTile(
      [&callback](int32_t x, int32_t z) { callback.Call2(lua::Value(x), lua::Value(z)); });
}

void World::UpdateRemoveTiles(const lua::LuaFunction& callback) {
  if (callback.IsEmpty()) {
    std::string dump = "-- CS.World Tiles:";
    for (const auto& [key, group] : Instance()->_tiles) {
      int32_t tx = 0;
      int32_t tz = 0;
      ParseTileKey(key, tx, tz);
      dump += Format("\n {0},{1} elem:{2}", tx, tz, group->Children().size());
    }
    engine::Debug::LogWarning(dump);
    return;
  }
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return;
  // Each removed tile reaches the script as one pair {x = , y = }.
  streaming->HandlehRemovedTile([&callback](int32_t x, int32_t y) {
    lua::LuaTable pair = lua::LuaTable::NewBeside(callback);
    if (!pair.IsValid()) return;
    pair.Set("x", lua::Value(x));
    pair.Set("y", lua::Value(y));
    callback.Call1(lua::Value(pair));
  });
}

}  // namespace orvessa
