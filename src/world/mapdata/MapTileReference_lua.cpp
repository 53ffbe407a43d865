/*
 * Exposes MapTileReference to scripts as a shared class. Constants and path builders go on the
 * class table because they need no tile, while the queries and fields work on one instance. The
 * queries read the fields at the time of the call, so a script can change a tile and ask again.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataFieldBinding.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/MapDataScriptClasses.h"

namespace orvessa {

namespace map_tile_script {

// A template-level table as a new array (index 1 is zoom level 0).
std::vector<lua::Value> LevelArray(const std::array<int32_t, 6>& levels) {
  // Script arrays start at 1, so the entry for a zoom level sits one higher: level 2 of the
  // default table is at index 3 and holds 2.
  std::vector<lua::Value> values;
  values.reserve(levels.size());
  for (int32_t level : levels) values.emplace_back(static_cast<int64_t>(level));
  return values;
}

}  // namespace map_tile_script

// `MapTileReference.New()` or `.New(x, y, tileId, tileRot, flowDirection)` (the flag may be
// left out); fields read and write as values, the path builders and constants are on the
// class table, the rest is called on a tile (`tile:GetTilePrefab(2)`).
void RegisterMapTileReference(lua::LuaState& state) {
  using Tile = MapTileReference;
  lua::SharedClassBinder<Tile> binder(state, "MapTileReference");
  // New has two forms, one without arguments and one that takes the tile's values. The constants
  // are supplied by functions that return copies, so a script that alters an array it was given
  // does not alter the C++ tables behind GetTilePrefab.
  binder
      .Static(
          "New", [] { return std::make_shared<Tile>(); },
          [](int32_t x, int32_t y, const std::string& tileId, float tileRot,
             std::optional<bool> flowDirection) {
            // A flag left out becomes false, the same value a default-constructed tile has.
            return std::make_shared<Tile>(x, y, tileId, tileRot, flowDirection.value_or(false));
          })
      .StaticField("EmptyTileID", [] { return Tile::EmptyTileID; })
      .StaticField("EmptyTileID2", [] { return Tile::EmptyTileID2; })
      .StaticField("OceanTileID", [] { return Tile::OceanTileID; })
      .StaticField("TilePrefabPath", [] { return Tile::TilePrefabPath; })
      .StaticField("DefaultTilePrefabID",
                   [] { return map_tile_script::LevelArray(Tile::DefaultTilePrefabID); })
      .StaticField("OceanTilePrefabID",
                   [] { return map_tile_script::LevelArray(Tile::OceanTilePrefabID); })
      .Static("GetMapDataPath", &Tile::GetMapDataPath)
      .Static("GetMapExtrenDataPath", &Tile::GetMapExtrenDataPath)
      .Static("GetTileDefinePath", &Tile::GetTileDefinePath)
      .Static("GetTileElementsPath", &Tile::GetTileElementsPath)
      .Static("GetTilePrefabPath", &Tile::GetTilePrefabPath)
      .Static("GetTilePrefabPathLod1", &Tile::GetTilePrefabPathLod1)
      .Static("GetTileObjectPrefab", &Tile::GetTileObjectPrefab)
      .Static("GetTileObjectPrefab1", &Tile::GetTileObjectPrefab1)
      .Static("GetTileObjectPrefab2", &Tile::GetTileObjectPrefab2)
      .Static("GetMapDataPathEd", &Tile::GetMapDataPathEd)
      .Static("GetMapElementPathEd", &Tile::GetMapElementPathEd)
      .Static("GetMapElementExternPathEd", &Tile::GetMapElementExternPathEd)
      .Method("IsEmpty", &Tile::IsEmpty)
      .Method("IsOcean", &Tile::IsOcean)
      .Method("GetTilePrefab", &Tile::GetTilePrefab)
      .Method("GetPrefabPath", &Tile::GetPrefabPath);
  // Nothing derived from these fields is stored in the tile: after a script sets _tileId to
  // "TP_BlockOcean", the next IsOcean is true and the next GetTilePrefab uses the ocean table.
  map_data::BindSharedField(binder, "_x", &Tile::_x);
  map_data::BindSharedField(binder, "_y", &Tile::_y);
  map_data::BindSharedField(binder, "_tileId", &Tile::_tileId);
  map_data::BindSharedField(binder, "_tileRot", &Tile::_tileRot);
  map_data::BindSharedField(binder, "_flowDirection", &Tile::_flowDirection);
}

}  // namespace orvessa
