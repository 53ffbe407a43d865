#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Lua.h"
#include "world/MapCoordTable.h"
#include "world/ProceduralScriptClasses.h"
#include "world/World.h"
#include "world/WorldBindings.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

namespace {

lua::LuaTable QuarterTable(lua::LuaState& state, const std::array<int32_t, 4>& values) {
  lua::LuaTable table = state.NewTable();
  for (int64_t i = 0; i < 4; ++i) table.Set(i + 1, lua::Value(values[static_cast<size_t>(i)]));
  return table;
}

std::vector<std::string> SortedKeys() {
  return {World::ParamsDictKeys.begin(), World::ParamsDictKeys.end()};
}

// Map coordinate pairs cross as {x = , y = } tables, with the server index as
// {x = , y = , svrIdx = }, ground tiles as {x = , z = } (MapCoordTable.h).
void BindWorldGeometry(WorldBinder& binder, lua::LuaState& state) {
  binder.StaticField("GridSize", &World::GridSize, &World::SetGridSize)
      .StaticField("TileCountX", &World::TileCountX, &World::SetTileCountX)
      .StaticField("TileCountY", &World::TileCountY, &World::SetTileCountY)
      .StaticField("TileSize", &World::TileSize, &World::SetTileSize)
      .StaticField("ServerCount", &World::ServerCount, &World::SetServerCount)
      .StaticField("TileSizeB", &World::TileSizeB, &World::SetTileSizeB)
      .StaticField("TileSizeC", &World::TileSizeC, &World::SetTileSizeC)
      .StaticField("TileByGridSize", &World::TileByGridSize, &World::SetTileByGridSize)
      .StaticField("BlockCoord", &World::BlockCoord, &World::SetBlockCoord)
      .StaticField(
          "UnitMaxSize", [] { return World::UnitMaxSize; },
          [](float margin) { World::UnitMaxSize = margin; })
      .StaticField(
          "TileCellCount", [] { return World::TileCellCount; },
          [](int cells) { World::TileCellCount = cells; })
      .StaticField(
          "TilePieceCountInLine", [] { return World::TilePieceCountInLine; },
          [](int pieces) { World::TilePieceCountInLine = pieces; })
      // Arrays of four, indexed 1 to 4 by the tile quarter 0 to 3.
      .StaticField("FixedStart", [&state] { return QuarterTable(state, World::FixedStart); })
      .StaticField("FixedCount", [&state] { return QuarterTable(state, World::FixedCount); })
      .StaticField("MaxCoordX", &World::MaxCoordX)
      .StaticField("MaxCoordY", &World::MaxCoordY)
      .StaticField("MaxWorldPos", &World::MaxWorldPos)
      .StaticField("HalfWorldSizeX", &World::HalfWorldSizeX)
      .StaticField("HalfWorldSizeY", &World::HalfWorldSizeY)
      // The server index may be left out (0).
      .Static("Coord2Pos",
              [](int32_t coordX, int32_t coordY, std::optional<int32_t> svrIdx) {
                return World::Coord2Pos(coordX, coordY, svrIdx.value_or(0));
              })
      .Static("Pos2Coord",
              [](const engine::Vector3& position) { return World::Pos2Coord(position); })
      // A position, or x and z.
      .Static(
          "Pos2Coord3", [](const engine::Vector3& position) { return World::Pos2Coord3(position); },
          [](float x, float z) { return World::Pos2Coord3(x, z); })
      .Static("Pos2CoordAbsolute", &World::Pos2CoordAbsolute)
      .Static("Pos2TileXZ", &World::Pos2TileXZ)
      .Static("TileKey", &World::TileKey)
      // The tile's x and z as two results.
      .Static("ParseTileKey",
              [](int32_t key) {
                int32_t tx = 0;
                int32_t tz = 0;
                World::ParseTileKey(key, tx, tz);
                return std::make_tuple(tx, tz);
              })
      .Static("GetTileCenterPos", &World::GetTileCenterPos)
      .Static("GetCellCenterPos", &World::GetCellCenterPos)
      // An array of the keys, in sorted order; assigning an array replaces them.
      .StaticField(
          "ParamsDictKeys", [&state] { return StringsTable(state, SortedKeys()); },
          [](const lua::LuaTable& keys) {
            const std::vector<std::string> names = StringsOf(keys);
            World::ParamsDictKeys = std::set<std::string>(names.begin(), names.end());
          })
      // A table of string keys and values, or nil.
      .Static("ParseDictParams",
              [&state](const lua::LuaTable& param) -> std::optional<lua::LuaTable> {
                const auto found = World::ParseDictParams(param);
                if (!found) return std::nullopt;
                return StringDictTable(state, *found);
              })
      // The map may be nil; pairs that are not string -> string are skipped with a warning.
      .Static("HandleDictParams", [](engine::SceneObject* sceneObject, const lua::LuaTable& map) {
        World::HandleDictParams(sceneObject, StringDictOf(map, "World.HandleDictParams"));
      });
}

}  // namespace

// The facade is one object: `World.Instance` reads as it; most operations are statics on the
// class table, the creature operations are called on the object with ':'.
void RegisterWorld(lua::LuaState& state) {
  WorldBinder binder(state, "World");
  binder.StaticField("Instance", [] { return World::SharedInstance(); });
  BindWorldGeometry(binder, state);
  BindWorldRegistry(binder, state);
  BindWorldView(binder, state);
  BindWorldEffects(binder, state);
  BindWorldTaps(binder, state);
  BindWorldMovingMode(binder, state);
}

}  // namespace orvessa
