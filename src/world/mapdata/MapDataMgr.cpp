/*
 * Loads map, tile define and area files through the resource cache, hands their contents to the
 * map_data readers and answers lookups by tile or by area cell. File names are checked before they
 * are used as paths, and a file that cannot be found leaves the earlier tiles, defines or area
 * layer in place. The tile counts in World are shared state: LoadMapData overwrites them from the
 * map's header and ReadAreaLayer measures area files against them, so the map has to be loaded
 * before its area files.
 */
#include "world/mapdata/MapDataMgr.h"

#include <string_view>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/TextAsset.h"
#include "resources/cache/ResourceMgr.h"
#include "world/World.h"

namespace orvessa {

namespace map_data_loading {

constexpr const char* kBadDataFileEvent = "EVT.Game.BadDataFile";

// A map, define or area file name from the scripts or the map data becomes (part of) an asset
// path: it must be a relative path that stays where it is put. An empty name passes; the reader
// that gets it says what it means.
bool IsAcceptedDataName(const std::string& name, std::string_view who) {
  return name.empty() || engine::asset_paths::CheckRelativePath(name, who);
}

// The text asset at `path` from the asset cache, or none (missing, not text, or no cache).
const engine::TextAsset* LoadTextAsset(const std::string& path) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) return nullptr;
  return dynamic_cast<const engine::TextAsset*>(cache->LoadObj(path));
}

// The view points into the asset's own bytes and is not null-terminated, so it must not outlive
// the asset.
std::string_view TextOf(const engine::TextAsset& asset) {
  const std::vector<uint8_t>& bytes = asset.GetBytes();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Area cells along one tile edge.
int32_t AreaCellsPerTile() {
  return World::TileCellCount;
}

}  // namespace map_data_loading

void MapDataMgr::LoadMapData(const std::string& mapName) {
  if (!map_data_loading::IsAcceptedDataName(mapName, "MapDataMgr.LoadMapData")) return;
  // World's current counts go into the layout given to the reader, and they remain the map size
  // when the file has no header.
  _mapWidth = World::TileCountX();
  _mapHeight = World::TileCountY();

  const std::string mapPath = MapTileReference::GetMapDataPath(mapName);
  if (const engine::TextAsset* map = map_data_loading::LoadTextAsset(mapPath)) {
    const map_data::TileMapLayout layout{_mapWidth, _mapHeight, World::ServerCount()};
    const map_data::TileMapResult read =
        map_data::ReadTileMap(map_data_loading::TextOf(*map), layout, mapPath, _mapData);
    // A header wins over World: with counts of 10 x 10 and a header of 20 x 30, both this object
    // and World end up at 20 x 30.
    if (read.hasHeader) {
      _mapWidth = read.width;
      _mapHeight = read.height;
      World::SetTileCountX(read.width);
      World::SetTileCountY(read.height);
    }
  } else {
    Log::Info("Failed load mapData, {0}, {1}", mapPath, "no text asset; the map read before stays");
  }

  const std::string extraPath = MapTileReference::GetMapExtrenDataPath(mapName);
  const engine::TextAsset* extras = map_data_loading::LoadTextAsset(extraPath);
  // Missing extras are passed on as empty text, not skipped, so the reader runs on each load, even
  // when the map itself was not found.
  map_data::ReadExtraObjects(extras ? map_data_loading::TextOf(*extras) : std::string_view(),
                             _mapExtrenData,
                             [] { KEGUITools::EmitEvent(map_data_loading::kBadDataFileEvent); });
}

void MapDataMgr::LoadTileDefine(const std::string& defineName) {
  if (!map_data_loading::IsAcceptedDataName(defineName, "MapDataMgr.LoadTileDefine")) return;
  const std::string path = MapTileReference::GetTileDefinePath(defineName);
  const engine::TextAsset* define = map_data_loading::LoadTextAsset(path);
  if (!define) {
    engine::Debug::LogError(Format("Not found version.bad fileformat. {0}\n{1}", defineName,
                                   Format("no text asset {0}", path)));
    return;
  }
  map_data::ReadTileDefine(map_data_loading::TextOf(*define), defineName, _tileDefineData);
}

// A tile without an entry gives null and a warning, so callers have to test the result.
std::shared_ptr<MapTileReference> MapDataMgr::GetMapTileDefine(int32_t x, int32_t y) const {
  const auto found = _mapData.find(MapTilePos{x, y});
  if (found != _mapData.end()) return found->second;
  Log::Warning("Not found tile ref, by {0}, {1}", x, y);
  return nullptr;
}

std::shared_ptr<MapTileData> MapDataMgr::GetMapExtrenDefine(int32_t x, int32_t y) const {
  // Entries are stored under the tile their key names; a tile the key format cannot name has
  // no entry, rather than the entry of the tile its key would alias.
  int32_t key = 0;
  // The key is computed only to learn whether the format can name this tile; the lookup itself
  // goes by position.
  if (!map_data::EncodeExtraKey(MapTilePos{x, y}, key)) return nullptr;
  const auto found = _mapExtrenData.find(MapTilePos{x, y});
  return found != _mapExtrenData.end() ? found->second : nullptr;
}

// The layer is written only after every check has passed, so a false result leaves it as it was.
bool MapDataMgr::ReadAreaLayer(const std::string& dataFile, map_data::AreaByteMap& layer) const {
  // Tested here because IsAcceptedDataName lets an empty name through.
  if (dataFile.empty()) {
    engine::Debug::LogWarning("== LoadControllArea Failed dataFile is empty.");
    return false;
  }
  if (!map_data_loading::IsAcceptedDataName(dataFile, "MapDataMgr.LoadControllArea")) return false;
  const engine::TextAsset* asset = map_data_loading::LoadTextAsset(dataFile);
  if (!asset) {
    engine::Debug::LogWarning("== LoadControllArea Failed data file obj = null. " + dataFile + " ");
    return false;
  }
  const int32_t cells = map_data_loading::AreaCellsPerTile();
  // The product is taken in 64 bits: 50,000 cells by 50,000 tiles is 2,500,000,000, past
  // INT32_MAX, and is refused below before the narrowing casts are reached.
  const int64_t columns = static_cast<int64_t>(cells) * World::TileCountX();
  const int64_t rows = static_cast<int64_t>(cells) * World::TileCountY();
  const size_t size = asset->GetBytes().size();
  if (columns > INT32_MAX || rows > INT32_MAX ||
      !map_data::AreaSizeFits(size, static_cast<int32_t>(columns), static_cast<int32_t>(rows))) {
    engine::Debug::LogError(Format("[!]LoadControllArea size is wrong, {0}!\n", size));
    return false;
  }
  layer.bytes = asset->GetBytes();
  // The dimensions are fixed at load; a later change of World's tile counts does not resize this
  // layer.
  layer.columns = static_cast<int32_t>(columns);
  layer.rows = static_cast<int32_t>(rows);
  return true;
}

void MapDataMgr::LoadControllArea(const std::string& dataFile) {
  map_data::AreaByteMap layer;
  // Reading into a local first keeps the previous area layer when the new file is refused.
  if (ReadAreaLayer(dataFile, layer)) _ctrlAreaDefines = std::move(layer);
}

void MapDataMgr::SetAreaIdMap(const std::unordered_map<int32_t, int32_t>& idMap) {
  _areaIdMap = idMap;
}

// A byte without an entry in the id map counts as no area: with 3 mapped to 107, byte 3 gives 107
// and byte 4 gives 0.
int32_t MapDataMgr::GetControllArea(int32_t x, int32_t y) const {
  const int32_t byte = _ctrlAreaDefines.CellByte(x, y);
  if (byte < 0) return 0;
  const auto found = _areaIdMap.find(byte);
  return found != _areaIdMap.end() ? found->second : 0;
}

void MapDataMgr::LoadCustomArea(int64_t id, const std::string& dataFile) {
  map_data::AreaByteMap layer;
  if (ReadAreaLayer(dataFile, layer)) _customAreaDefines.insert_or_assign(id, std::move(layer));
}

// Layers and id maps are kept apart under the same id, so they can be set in either order and
// reloading a layer keeps its id map.
void MapDataMgr::SetCustomAreaIdMap(int64_t id, const std::unordered_map<int32_t, int32_t>& idMap) {
  _customAreaIdMap.insert_or_assign(id, idMap);
}

// Unlike GetControllArea, an unmapped byte is returned as it is: with 3 mapped to 107, byte 4
// gives 4. The result is 0 when the id has no layer or the cell yields a negative byte.
int32_t MapDataMgr::GetCustomArea(int64_t id, int32_t x, int32_t y) const {
  const auto layer = _customAreaDefines.find(id);
  if (layer == _customAreaDefines.end()) return 0;
  const int32_t byte = layer->second.CellByte(x, y);
  if (byte < 0) return 0;
  const auto table = _customAreaIdMap.find(id);
  if (table == _customAreaIdMap.end()) return byte;
  const auto found = table->second.find(byte);
  return found != table->second.end() ? found->second : byte;
}

std::string MapDataMgr::ShortText(const std::string& content, int32_t maxsize) const {
  return map_data::ShortText(content, maxsize);
}

std::vector<std::shared_ptr<MapTileReference>> MapDataMgr::GetTilePlaneDataInRange(
    const engine::Rect& /*range*/) const {
  return {};
}

void MapDataMgr::ReadMapElement(const std::string& /*text*/, const std::string& /*path*/) {}

// Assigns a fresh object over the shared one, so pointers to the instance stay valid while its
// maps, layers and id maps are emptied. The tile counts LoadMapData wrote into World are not reset
// here.
void MapDataMgr::ResetStatics() {
  *Instance() = MapDataMgr();
}

}  // namespace orvessa
