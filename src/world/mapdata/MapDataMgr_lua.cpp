#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataMgr.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/MapDataScriptClasses.h"

template <>
struct lua::SharedClass<orvessa::MapDataMgr> : std::true_type {};

namespace orvessa {

namespace map_data_script {

// The reader lives to the end of the process, so scripts hold it without owning it.
std::shared_ptr<MapDataMgr> Reader() {
  return std::shared_ptr<MapDataMgr>(MapDataMgr::Instance(), [](MapDataMgr*) {});
}

// A script table of integer byte values to integer area ids; any other entry is an error and
// changes nothing.
std::unordered_map<int32_t, int32_t> IdMapOf(const lua::LuaTable& table, const char* who) {
  std::unordered_map<int32_t, int32_t> ids;
  if (table.IsEmpty()) return ids;
  table.ForEach([&](const lua::Value& key, const lua::Value& value) {
    if (key.GetKind() != lua::Value::Kind::Integer ||
        value.GetKind() != lua::Value::Kind::Integer || key.AsInteger() < INT32_MIN ||
        key.AsInteger() > INT32_MAX || value.AsInteger() < INT32_MIN ||
        value.AsInteger() > INT32_MAX) {
      throw std::invalid_argument(std::string(who) +
                                  ": the table maps 32-bit integer bytes to 32-bit integer ids");
    }
    ids[static_cast<int32_t>(key.AsInteger())] = static_cast<int32_t>(value.AsInteger());
  });
  return ids;
}

}  // namespace map_data_script

// The reader is one object: `MapDataMgr.Instance` reads as it and its members are called on it
// (`MapDataMgr.Instance:GetMapTileDefine(3, 2)`). GetTileDefineData answers a new table of tile
// id to MapTileData, GetMapDataTile a new table of columns: `[x][y]` is the tile at (x, y). The
// area id tables are script tables of byte value to area id.
void RegisterMapDataMgr(lua::LuaState& state) {
  using Mgr = MapDataMgr;
  lua::SharedClassBinder<Mgr>(state, "MapDataMgr")
      .StaticField("Instance", [] { return map_data_script::Reader(); })
      .Method("LoadMapData", &Mgr::LoadMapData)
      .Method("LoadTileDefine", &Mgr::LoadTileDefine)
      .Method("GetMapTileDefine", &Mgr::GetMapTileDefine)
      .Method("GetMapExtrenDefine", &Mgr::GetMapExtrenDefine)
      .Method("GetTileDefineData",
              [](const Mgr& mgr) {
                std::map<std::string, std::shared_ptr<MapTileData>> defines;
                for (const auto& [id, data] : mgr.GetTileDefineData()) defines.emplace(id, data);
                return defines;
              })
      .Method("GetMapDataTile",
              [](const Mgr& mgr) {
                std::map<int64_t, std::map<int64_t, std::shared_ptr<MapTileReference>>> columns;
                for (const auto& [pos, tile] : mgr.GetMapDataTile()) columns[pos.x][pos.y] = tile;
                return columns;
              })
      .Method("ClearAllTileDefines", &Mgr::ClearAllTileDefines)
      .Method("LoadControllArea", &Mgr::LoadControllArea)
      .Method("SetAreaIdMap",
              [](Mgr& mgr, const lua::LuaTable& ids) {
                mgr.SetAreaIdMap(map_data_script::IdMapOf(ids, "MapDataMgr.SetAreaIdMap"));
              })
      .Method("GetControllArea", &Mgr::GetControllArea)
      .Method("LoadCustomArea", &Mgr::LoadCustomArea)
      .Method("SetCustomAreaIdMap",
              [](Mgr& mgr, int64_t id, const lua::LuaTable& ids) {
                mgr.SetCustomAreaIdMap(
                    id, map_data_script::IdMapOf(ids, "MapDataMgr.SetCustomAreaIdMap"));
              })
      .Method("GetCustomArea", &Mgr::GetCustomArea)
      .Method("ShortText", &Mgr::ShortText)
      .Method("GetTilePlaneDataInRange", &Mgr::GetTilePlaneDataInRange)
      .Method("ReadMapElement", &Mgr::ReadMapElement)
      .Method("SetMapWidth", &Mgr::SetMapWidth);
}

}  // namespace orvessa
