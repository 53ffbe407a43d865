#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/settings/Singleton.h"
#include "platform/engine/math/Rect.h"
#include "world/mapdata/MapDataReaders.h"
#include "world/mapdata/MapTileData.h"
#include "world/mapdata/MapTileReference.h"

namespace orvessa {

// The reader and keeper of the map data files: the tile map ("MapData/<map>.txt"), the tile
// define ("MapData/<define>.td.txt"), the extra objects ("MapData/<map>_ext.txt") and the area
// byte maps, all read as text assets through the asset cache. The ground tiles, the streaming
// manager and the world's area queries read what it keeps. Names from the scripts that go into
// an asset path must be relative paths that stay in their folder (no "..", no leading '/' or
// '\', no drive letter, no NUL): others are refused with an error line. Main thread only.
class MapDataMgr : public Singleton<MapDataMgr> {
 public:
  MapDataMgr() = default;

  // Reads the tile map and then the extra objects of `mapName`. A tile map with a "MapSize"
  // header sets the world's tile counts. A missing tile map keeps what was read before; a
  // missing extra-object file reads as an empty one.
  void LoadMapData(const std::string& mapName);
  // Reads the tile define `defineName`; a missing one keeps what was read before.
  void LoadTileDefine(const std::string& defineName);

  // The tile at a tile position, or none after a warning.
  std::shared_ptr<MapTileReference> GetMapTileDefine(int32_t x, int32_t y) const;
  // The extra objects of a tile position, or none. Positions the key format cannot name
  // (x outside 0 to 99) have none.
  std::shared_ptr<MapTileData> GetMapExtrenDefine(int32_t x, int32_t y) const;
  // The objects of each tile kind, by tile id.
  const map_data::TileDefines& GetTileDefineData() const { return _tileDefineData; }
  // The tiles by tile position.
  const map_data::TileMap& GetMapDataTile() const { return _mapData; }
  void ClearAllTileDefines() { _tileDefineData.clear(); }

  // The control-area layer: the byte map `dataFile` (an asset path), of one byte per area
  // cell over the whole map; the table from byte values to area ids; the area id of a cell
  // (0 outside, without a map, or for a byte the table does not name).
  void LoadControllArea(const std::string& dataFile);
  void SetAreaIdMap(const std::unordered_map<int32_t, int32_t>& idMap);
  int32_t GetControllArea(int32_t x, int32_t y) const;
  // Custom area layers by layer id, the same way; an unmapped byte is returned unchanged.
  void LoadCustomArea(int64_t id, const std::string& dataFile);
  void SetCustomAreaIdMap(int64_t id, const std::unordered_map<int32_t, int32_t>& idMap);
  int32_t GetCustomArea(int64_t id, int32_t x, int32_t y) const;

  // The content when shorter than `maxsize` characters, else its first `maxsize` characters
  // and "...".
  std::string ShortText(const std::string& content, int32_t maxsize) const;
  // Kept for the map tools: an empty list, and nothing.
  std::vector<std::shared_ptr<MapTileReference>> GetTilePlaneDataInRange(
      const engine::Rect& range) const;
  void ReadMapElement(const std::string& text, const std::string& path);
  // Stores a world width that nothing reads.
  void SetMapWidth(int32_t width) { _worldWidth = width; }

  // Test hook: forgets everything read, as on construction.
  static void ResetStatics();

 private:
  // The bytes of an area layer, or false after the warning or error that says why.
  bool ReadAreaLayer(const std::string& dataFile, map_data::AreaByteMap& layer) const;

  map_data::TileDefines _tileDefineData;
  map_data::TileMap _mapData;
  map_data::ExtraObjects _mapExtrenData;
  int32_t _mapWidth = 40;
  int32_t _mapHeight = 40;
  int32_t _worldWidth = 7200;
  map_data::AreaByteMap _ctrlAreaDefines;
  std::unordered_map<int32_t, int32_t> _areaIdMap;
  std::unordered_map<int64_t, map_data::AreaByteMap> _customAreaDefines;
  std::unordered_map<int64_t, std::unordered_map<int32_t, int32_t>> _customAreaIdMap;
};

}  // namespace orvessa
