#include <cstdint>
#include <optional>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/MapCoordTable.h"
#include "world/ProceduralScriptClasses.h"
#include "world/World.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// Map coordinate pairs cross as {x = , y = } tables (MapCoordTable.h).
void RegisterWorld(lua::LuaState& state) {
  lua::ClassBinder<World>(state, "World")
      .Static("New", lua::ComponentConstructor<World>())
      .StaticField("Instance", [] { return World::Instance(); })
      .Static("SetConfig", &World::SetConfig)
      .Static("EnableCameraBounceHeight", &World::EnableCameraBounceHeight)
      .Method("OnLodChanged", &World::OnLodChanged)
      .Method("DebugPrint", &World::DebugPrint)
      .StaticField("GridSize", &World::GridSize, &World::SetGridSize)
      .StaticField("TileCountX", &World::TileCountX, &World::SetTileCountX)
      .StaticField("TileCountY", &World::TileCountY, &World::SetTileCountY)
      .StaticField("TileSize", &World::TileSize, &World::SetTileSize)
      .StaticField("ServerCount", &World::ServerCount, &World::SetServerCount)
      .StaticField("MaxCoordX", &World::MaxCoordX)
      .StaticField("MaxCoordY", &World::MaxCoordY)
      // The server index may be left out (0).
      .Static("Coord2Pos",
              [](int32_t coordX, int32_t coordY, std::optional<int32_t> svrIdx) {
                return World::Coord2Pos(coordX, coordY, svrIdx.value_or(0));
              })
      .Static("Pos2Coord", &World::Pos2Coord)
      .Static("Pos2CoordAbsolute", &World::Pos2CoordAbsolute)
      .Static("Pos2TileXZ", &World::Pos2TileXZ)
      .Static("TileKey", &World::TileKey)
      .StaticField(
          "TileByGridSize", [] { return World::TileByGridSize; },
          [](int32_t value) { World::TileByGridSize = value; })
      .Static("UpdateTileForce",
              [](std::optional<bool> checkLevel) {
                World::UpdateTileForce(checkLevel.value_or(false));
              })
      .StaticField(
          "HotCityID", [] { return World::HotCityID; }, [](int64_t id) { World::HotCityID = id; })
      .Static("GetHotCityID", &World::GetHotCityID)
      .Static("SetHotCityID", &World::SetHotCityID)
      .Static("GetHotCity", &World::GetHotCity)
      .Static("GetCityByID", &World::GetCityByID)
      .Static("IsVisiableLoaded", &World::IsVisiableLoaded)
      // The script table may be left out.
      .Method("AddCity",
              [](World& world, int64_t id, const lua::LuaTable& param,
                 const std::optional<lua::LuaTable>& scriptTab) {
                world.AddCity(id, param, scriptTab.value_or(lua::LuaTable()));
              })
      .Method("RemoveCity", &World::RemoveCity)
      .Property("CityCount", &World::CityCount)
      .Method("ShowAll", &World::ShowAll);
}

}  // namespace orvessa
