// The world's area maps: which area each area cell belongs to, kept by the map data manager.
// Layer 1 is the control-area map; every other id names a custom area map.

#include <string>
#include <unordered_map>

#include "core/helper/TextFormat.h"
#include "overlays/IconSetTables.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"

namespace orvessa {

namespace world_areas {

constexpr int64_t kControlAreaLayer = 1;

}  // namespace world_areas

void World::InitAreaDefine(int64_t id, const lua::LuaTable& param) {
  const lua::Value dataFile = param.IsValid() ? param.Get("dataFile") : lua::Value();
  if (dataFile.GetKind() != lua::Value::Kind::String) {
    engine::Debug::LogError(
        Format("World.InitAreaDefine: area map {0} needs the text \"dataFile\"", id));
    return;
  }
  MapDataMgr* mapData = MapDataMgr::Instance();
  const lua::Value areaIdMap = param.Get("areaIdMap");
  if (areaIdMap.GetKind() == lua::Value::Kind::Table) {
    const auto pairs = icon_set_tables::IndexMapOf(areaIdMap.AsTable(), "World.InitAreaDefine");
    const std::unordered_map<int32_t, int32_t> idMap(pairs.begin(), pairs.end());
    if (id == world_areas::kControlAreaLayer) {
      mapData->SetAreaIdMap(idMap);
    } else {
      mapData->SetCustomAreaIdMap(id, idMap);
    }
  }
  // The map data manager refuses a path that could leave the assets.
  if (id == world_areas::kControlAreaLayer) {
    mapData->LoadControllArea(dataFile.AsString());
  } else {
    mapData->LoadCustomArea(id, dataFile.AsString());
  }
}

int32_t World::GetAreaDefine(int64_t id, int32_t x, int32_t y) {
  const MapDataMgr* mapData = MapDataMgr::Instance();
  if (id == world_areas::kControlAreaLayer) return mapData->GetControllArea(x, y);
  return mapData->GetCustomArea(id, x, y);
}

}  // namespace orvessa
