#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "resources/cache/ClassObjectPool.h"
#include "world/ForestObjItem.h"

namespace orvessa {

class MapObjectData;
class MapTileReference;
class ProceduralMgr;

// One ground tile of the streamed map (World::TileSize units square), kept by the streaming
// manager for every tile position it ever built; a destroyed tile stays and is created again
// when it comes back into range. Its scene object is a plain root named "Tile <x> <z>" at the
// tile centre; the terrain instance (the main object) hangs under it, and the tile's objects
// hang under the terrain.
//
// What a tile shows comes from the map files: the tile map names its kind, rotation and water
// flow; the terrain template follows the kind and the zoom level; below zoom level 2 the kind's
// define objects (trees, forest pieces, props) are shown, below level 5 the extra objects of the
// tile's own position. Empty tiles clone the streaming manager's two empty-tile templates and
// show no objects. Forest pieces that would cover the own city are left out, and the world may
// clear the pieces around a point (UpdateForest).
//
// Everything arrives from the asset cache later: the tile counts the objects it asked for at
// its level and those that arrived (a failed one counts as arrived), and is loaded once its
// terrain is shown and every asked-for object has arrived. Main thread only.
class ProceduralTile {
 public:
  // A tile of the streaming manager `mgr` (whose empty-tile templates it clones); the tile's
  // entry of the tile map is looked up now (a warning when the position has none).
  ProceduralTile(ProceduralMgr* mgr, int32_t x, int32_t z);
  // A tile of no streaming manager: an empty tile then shows nothing.
  ProceduralTile(int32_t x, int32_t z);
  virtual ~ProceduralTile();
  ProceduralTile(const ProceduralTile&) = delete;
  ProceduralTile& operator=(const ProceduralTile&) = delete;

  // Builds the tile's root (again, after Destroy) at the current zoom level and asks for its
  // terrain.
  void Create();
  // Rebuilds for a changed zoom level: true when nothing had to change (no root, or the same
  // level), false when it took the new level. A new level that keeps the terrain template keeps
  // what is shown and the object counts.
  bool Refresh();
  // Removes what the tile shows: terrain, objects and the root; the template name is
  // forgotten. The tile itself stays for reuse.
  void Destroy();
  // Removes the forest pieces standing within `distance` of `pos`, each widened by its
  // recorded half extents (3 by 3 when the piece's name has none).
  void UpdateForest(const engine::Vector3& pos, float distance);
  // Whether a forest piece at `fpos` with half extents `fR`, widened by `distance`, covers
  // `cpos` in the ground plane.
  static bool IsNeedHideForst(const engine::Vector3& fpos, const engine::Vector2& fR,
                              const engine::Vector3& cpos, float distance);

  bool IsDestroyed() const { return _isDestroyed; }
  void SetIsDestroyed(bool destroyed) { _isDestroyed = destroyed; }
  // The template of the terrain shown; empty while none is shown.
  ORVESSA_PROPERTY const std::string& PrefabName() const { return _prefabName; }
  // Define objects were added since the world last ran its forest check.
  bool TileObjectChanged() const { return _tileUpdateReq; }
  void SetTileObjectChanged(bool changed);
  // True when the terrain is shown and every object asked for at this level has arrived.
  ORVESSA_PROPERTY bool IsLoaded() const;
  // The terrain object's name, or "Null".
  ORVESSA_PROPERTY std::string MainObject() const;
  // "<loaded>/<requested>".
  ORVESSA_PROPERTY std::string SubObjectsCount() const;
  virtual engine::SceneObject* GetMainObject() const { return _mainObject.Get(); }
  // The root scene object; none while destroyed.
  ORVESSA_PROPERTY engine::SceneObject* Root() const { return _root.Get(); }
  ORVESSA_PROPERTY int32_t X() const { return _x; }
  ORVESSA_PROPERTY int32_t Z() const { return _z; }
  // "Tile_<x>,<z> <template> obj:<define objects>/<forest pieces>".
  std::string ToString() const;

  // "- <type> U:<handed out> P:<pooled>" of the forest-item pool.
  static std::string GetObjPoolInfo();

  // Test hook: an empty forest-item pool of its first size and no recorded half extents.
  static void ResetStatics();

 private:
  // The world's forest check asks whether any tile's objects changed at all.
  friend class World;
  // The live tiles whose TileObjectChanged is set, over every tile of every manager: while
  // there is none, no member's forest check can find a changed tile.
  static inline int64_t changedTiles = 0;

  // Marks a batch of object requests; a completion of an older batch (the tile was reset or
  // destroyed since) is returned to the cache and not counted.
  using Generation = int32_t;
  // The tile's lifetime, watched by the callbacks of the asset cache and the next-frame wait.
  using LifeToken = std::shared_ptr<ProceduralTile*>;

  void Reset();
  void LoadMainObject();
  void ShowEmptyTile(const std::string& name);
  void RequestTerrain(const std::string& name);
  void OnMainObjectLoaded(const std::string& name, engine::SceneObject* instance);
  void PlaceTerrain(const std::string& name, engine::SceneObject* instance);
  void LoadTileObject(const MapTileReference& tileRef);
  void OnTileObjectLoaded(engine::SceneObject* o, const MapObjectData& obdata, float tileRot);
  void OnTileObjectLoadFinised();
  void OnStaticObjectLoaded(engine::SceneObject* o, const MapObjectData& obdata);
  // Lists a forest piece; false when it would cover the own city and went back instead.
  bool RecordForestPiece(engine::SceneObject* o, const MapObjectData& obdata);
  void ClearTileObject();
  void ClearStaticObject();
  // Both object lists back to the cache, ahead of the terrain they hang under.
  void ClearObjectsUnderTerrain();
  // The recorded half extents of a forest piece, or 3 by 3 when its name has none.
  static engine::Vector2 ForestRadius(const std::string& name);
  // The terrain template the tile wants at level `lod`; empty without a tile-map entry.
  std::string WantedPrefab(int32_t lod) const;
  void TakeLevel(int32_t lod);
  // Counts one completion of batch `generation`; false when the batch is stale or the tile
  // was destroyed, after the instance went back to the cache.
  bool AcceptObject(Generation generation, engine::SceneObject* instance, const std::string& path);

  int32_t _x;
  int32_t _z;
  engine::Ref<ProceduralMgr> _mgr;
  std::shared_ptr<MapTileReference> _tileRef;
  engine::Ref<engine::SceneObject> _root;
  int32_t _lod = 0;
  std::string _prefabName;
  bool _loading = false;
  engine::Ref<engine::SceneObject> _mainObject;
  bool _showTileObject = false;
  bool _showStaticObject = false;
  std::vector<engine::Ref<engine::SceneObject>> _tileObjects;
  std::vector<std::shared_ptr<ForestObjItem>> _forestObjects;
  std::vector<engine::Ref<engine::SceneObject>> _staticObjects;
  bool _tileUpdateReq = false;
  int32_t _requestCount = 0;
  int32_t _loadedCount = 0;
  engine::Vector3 _tileCenter;
  bool _isDestroyed = false;
  Generation _generation = 0;
  LifeToken _life;

  static constexpr int kForestPoolSize = 110;
  static inline ClassObjectPool<ForestObjItem> _objItemPool{kForestPoolSize, kForestPoolSize + 1};
  static inline std::unordered_map<std::string, engine::Vector2> _forestRadiusMap;
};

}  // namespace orvessa
