/*
 * Keeps the manager's tile table and carries it through filling, clearing and reloading. The table
 * is two structures kept in step: _tiles holds position and tile pairs in the order they were
 * added, and _tileIndex maps a position to its place in that list, so entries may be appended or
 * dropped all together, but not erased singly. Both kinds of change raise tileListVersion.
 * ReloadMap drops the old state before it reads the map files, and the point form of UpdateForest,
 * like PreloadStartTiles, works on the three by three block of tiles around a position.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "resources/cache/ResourceMgr.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"

// The streaming manager's ground tiles and map: the tile table, the map files, clearing and
// reloading, forest clearing, the start-up's loaded test and the preloading of the start tiles.

namespace orvessa {

// Finds the tile itself; no change flag is read or set. The caller gets a share in the tile, so it
// outlives a clearing of the table, or null when the table has no such position.
std::shared_ptr<ProceduralTile> ProceduralMgr::GetTileObjectChanged(int32_t x, int32_t z) const {
  const auto found = _tileIndex.find({x, z});
  return found == _tileIndex.end() ? nullptr : _tiles[found->second].second;
}

ProceduralTile* ProceduralMgr::FindTile(int32_t x, int32_t y) const {
  const auto found = _tileIndex.find({x, y});
  return found == _tileIndex.end() ? nullptr : _tiles[found->second].second.get();
}

void ProceduralMgr::AddTile(int32_t x, int32_t y) {
  auto tile = std::make_shared<ProceduralTile>(this, x, y);
  tile->Create();
  // A tile that a nested update made meanwhile keeps its place.
  if (_tileIndex.contains({x, y})) return;
  // The index is taken before the append: with 5 tiles held the new one gets index 5, which is
  // where emplace_back puts it.
  _tileIndex.emplace(MapTilePos{x, y}, _tiles.size());
  _tiles.emplace_back(MapTilePos{x, y}, std::move(tile));
  ++tileListVersion;
}

void ProceduralMgr::ClearAllTiles() {
  World* world = World::Instance();
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    // A copy, not a reference: it holds a share in the tile, so a nested change to the list during
    // Destroy can't pull the tile away.
    const auto [position, tile] = _tiles[i];
    tile->Destroy();
    world->DestroyTile(position.x, position.y);
  }
  _tiles.clear();
  _tileIndex.clear();
  ++tileListVersion;
}

bool ProceduralMgr::IsTileLoaded() const {
  int counted = 0;
  for (const TileEntry& entry : _tiles) {
    const ProceduralTile& tile = *entry.second;
    // Destroy clears the template name, so destroyed tiles neither count nor hold the answer back.
    if (tile.PrefabName().empty()) continue;
    if (!tile.IsLoaded()) return false;
    ++counted;
  }
  // At least four tiles must count: three loaded ones still give false, and so does an empty
  // table.
  return counted > 3;
}

void ProceduralMgr::LoadMapFiles() {
  MapDataMgr* data = MapDataMgr::Instance();
  data->LoadTileDefine(World::CurrentTileDefine);
  data->LoadMapData(World::CurrentMapName);
  World::SetWorldTileCount(World::TileCountX(), World::TileCountY());
}

void ProceduralMgr::Reset(bool rmtiles) {
  if (rmtiles) ClearAllTiles();
  ClearGenQueues();
  _focusCity.reset();
}

void ProceduralMgr::ReloadMap(const std::function<void()>& endcall) {
  // Queues and tiles go before the files load: a tile takes its map entry when it is constructed,
  // so one kept across the load would still hold the old entry.
  ClearGenQueues();
  ClearAllTiles();
  LoadMapFiles();
  if (SceneManager* scene = SceneManager::Instance()) {
    scene->EnableRecognizer(false, MultiControlFlag::All);
    scene->EnableTap(false);
  }
  _locked = true;
  if (endcall) endcall();
  UpdateTick();
  if (SceneManager* scene = SceneManager::Instance()) {
    scene->EnableRecognizer(true, MultiControlFlag::All);
    scene->EnableTap(true);
  }
  EnableViewUpdate(true);
}

void ProceduralMgr::UpdateForest(const engine::Vector3& pos, float distance) {
  const TileXZ center = World::Pos2TileXZ(pos.x, pos.z);
  Log::Warning("--MapSys UpdateForest By CityMove pos:{0} tile:{1}", pos,
               Format("({0}, {1})", center.x, center.z));
  // The block is fixed at one tile either way, whatever the distance: for centre (5, 7) it is x 4
  // to 6 and z 6 to 8.
  for (int32_t tx = center.x - 1; tx <= center.x + 1; ++tx) {
    for (int32_t tz = center.z - 1; tz <= center.z + 1; ++tz) {
      if (!InsideTileBounds(tx, tz)) continue;
      if (const std::shared_ptr<ProceduralTile> tile = GetTileObjectChanged(tx, tz)) {
        tile->UpdateForest(pos, distance);
      }
    }
  }
}

void ProceduralMgr::UpdateForest(
    const std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>>& requests) {
  for (const auto& [position, circles] : requests) {
    const std::shared_ptr<ProceduralTile> tile =
        GetTileObjectChanged(position.first, position.second);
    if (!tile) continue;
    for (const engine::Vector4& circle : circles) {
      tile->UpdateForest(engine::Vector3(circle.x, circle.y, circle.z), circle.w);
    }
  }
}

void ProceduralMgr::PreloadStartTiles(const engine::Vector3& center) {
  if (_isPreload) return;
  // Set before any work, so a later call returns at once, whatever this one managed to load.
  _isPreload = true;
  const LevelKey start = KeyA(engine::Vector2(center.x, center.z), 0);
  const MapDataMgr* data = MapDataMgr::Instance();
  std::vector<std::string> paths;
  const auto collect = [&paths](const std::string& path) {
    if (path.empty() || std::find(paths.begin(), paths.end(), path) != paths.end()) return;
    paths.push_back(path);
  };
  const auto collectObjects = [&collect](const MapTileReference& tile, const MapTileData* objects) {
    if (!objects) return;
    for (const std::shared_ptr<MapObjectData>& object : objects->objDataList) {
      if (object) collect(tile.GetPrefabPath(*object));
    }
  };
  for (int32_t x = start.x - 1; x <= start.x + 1; ++x) {
    for (int32_t z = start.y - 1; z <= start.y + 1; ++z) {
      if (x < 0 || x >= World::TileCountX() || z < 0 || z >= World::TileCountY()) continue;
      const auto found = data->GetMapDataTile().find(MapTilePos{x, z});
      if (found == data->GetMapDataTile().end() || !found->second) {
        engine::Debug::LogError(Format("Load MapTileRef failed, x={0}, z={1}", x, z));
        continue;
      }
      const MapTileReference& tile = *found->second;
      // An empty tile shows the scene's own templates: nothing to load.
      if (!tile.IsEmpty()) collect(tile.GetTilePrefab(1));
      const auto define = data->GetTileDefineData().find(tile._tileId);
      if (define != data->GetTileDefineData().end()) collectObjects(tile, define->second.get());
      collectObjects(tile, data->GetMapExtrenDefine(x, z).get());
    }
  }
  if (paths.empty()) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogError("ProceduralMgr.PreloadStartTiles: no asset cache");
    return;
  }
  for (const std::string& path : paths) cache->LoadObj(path);
}

}  // namespace orvessa
