// The map keys of the world configuration (footprints, overlay distances, the streaming tile
// grid, the dynamic-parameter keys) and the map size.

#include <optional>
#include <string>

#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "overlays/LodBorderLine.h"
#include "overlays/LodHideOverCity.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldConfigReaders.h"

namespace orvessa {

namespace {

// A whole number written to a footprint edge. The occupying distances were taken from the
// default edges once and stay.
template <float* Edge>
void SetFootprint(const std::string& key, const lua::LuaTable& param) {
  if (const std::optional<int32_t> value = world_config::IntegerOf(key, param)) {
    *Edge = static_cast<float>(*value);
  }
}

template <float* Setting>
void SetDistance(const std::string& key, const lua::LuaTable& param) {
  if (const std::optional<float> value = world_config::NumberOf(key, param)) *Setting = *value;
}

// Each string of the array joins the keys copied into the objects' dynamic parameters; an
// entry of another kind is skipped with a warning.
void AddDynamicParamKeys(const std::string& key, const lua::LuaTable& param) {
  const lua::Value value = param.Get(key);
  if (value.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogWarning(Format("World config \"{0}\": expected an array of strings", key));
    return;
  }
  const lua::LuaTable names = value.AsTable();
  const int64_t count = names.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value name = names.Get(i);
    if (name.GetKind() != lua::Value::Kind::String) {
      engine::Debug::LogWarning(
          Format("World config \"{0}\": entry {1} is not a string, skipped", key, i));
      continue;
    }
    World::ParamsDictKeys.insert(name.AsString());
  }
}

}  // namespace

void World::AddMapConfigHandlers(ConfigHandlerTable& table) {
  table.insert({
      {"CitySize", SetFootprint<&CitySize>},
      {"ElementSize", SetFootprint<&ElementSize>},
      {"MonsterSize", SetFootprint<&MonsterSize>},
      {"OverCityDistance", SetDistance<&LodHideOverCity::OverCityDistance>},
      {"BorderQuadDistance", SetDistance<&LodBorderLine::QuadHideDistance>},
      {"DynmaicParamHandlerKey", AddDynamicParamKeys},
      // Server tiles of 10 select the streaming manager's tile-grid mode 2; any other size 1.
      {"ServerTileSize",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<int32_t> size = world_config::IntegerOf(key, param)) {
           ProceduralMgr::_useTileGridId = *size == 10 ? 2 : 1;
         }
       }},
  });
}

void World::SetWorldTileCount(int32_t countX, int32_t countY) {
  if (countX <= 0 || countY <= 0) {
    engine::Debug::LogError(
        Format("World.SetWorldTileCount: {0} × {1} tiles refused, both counts must be above 0.",
               countX, countY));
    return;
  }
  SetTileCountX(countX);
  SetTileCountY(countY);
  // Level-A tiles live strictly inside these bounds.
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->_minTile = {-1, -1};
    streaming->_maxTile = {countX * ServerCount(), countY * ServerCount()};
  }
  FogMgr::OnMapSizeChanged();
}

}  // namespace orvessa
