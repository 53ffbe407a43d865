#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/routine/Routine.h"
#include "world/AddressSet.h"
#include "world/mapdata/MapTilePos.h"

namespace orvessa {

class ProceduralBase;
class ProceduralCity;
class ProceduralTile;
struct MapCoord;

// Map streaming, one component of the world scene. Every frame it turns the view centre into
// three tile grids (level A: ground tiles of World::TileSize, level B: World::TileSizeB, level
// C: World::TileSizeC), keeps the ground tiles of the level-A square alive and hands each
// tile's object group to the world, keeps the held tiles of the server's map-data subscription,
// has the world and the marches re-test sight when the view moved, and tells the scene script
// and the fog when the view changed. It runs the generation routine: two queues of streamed
// objects whose own routines it steps, at most 3 steps per object and 30 objects per frame. As
// a listener of the zoom-level manager it recomputes the focus city and focused area when the
// view centre moves, and the monsters' formation detail when the distance changes.
//
// It starts locked: the per-frame tick does nothing until EnableViewUpdate(true) (the start-up
// flow) unlocks it; queued objects are generated all the same. Main thread only.
class ProceduralMgr : public engine::Behaviour {
  ENGINE_COMPONENT(ProceduralMgr)

 public:
  // The live streaming manager, or none (outside the world scene).
  static ProceduralMgr* Instance() { return instance.Get(); }

  // --- state read by other parts ---

  // True while view-driven streaming is off.
  ORVESSA_PROPERTY bool IsLocked() const { return _locked; }
  // Objects waiting in the normal generation queue (the high-priority queue is not counted).
  ORVESSA_PROPERTY int GenQueueCount() const { return static_cast<int>(_genQueue.size()); }
  // The focus city's id, or -1.
  ORVESSA_PROPERTY int64_t FoucusCityID() const;
  // Forces the next view-centre update to announce the focus city again.
  bool PulseUpdateCityBuild = false;
  // True when more than 3 ground tiles have a terrain template and none of them is still
  // missing objects.
  bool IsTileLoaded() const;
  // The ground tile at (x, z), or none.
  std::shared_ptr<ProceduralTile> GetTileObjectChanged(int32_t x, int32_t z) const;
  // The empty-tile templates of the world scene: zoom levels 0 and 1, and 2 and beyond.
  engine::SceneObject* PrefabTileLod12() const { return _prefabTileLod12.Get(); }
  engine::SceneObject* PrefabTileLod34() const { return _prefabTileLod34.Get(); }

  // --- requests ---

  // Queues an object for generation: with `prior` in the high-priority queue (it may stand
  // there several times), otherwise in the normal queue unless it already waits there.
  void GenerateSimple(const std::shared_ptr<ProceduralBase>& source, bool prior);
  // False locks view-driven streaming; true unlocks it and at once forces the level-A update
  // for the current view centre and zoom level.
  void EnableViewUpdate(bool enabled);
  // Stored only: nothing reads it.
  void EnableForceGenerate(bool enabled) { _forceProcQueue = enabled; }
  // Write-only flags: the next tick's sight re-test and level-A and level-B updates; the sight
  // re-test alone; the visible elements' scripts are told the zoom level again.
  void SetPulseUpdate(bool pulse);
  void SetPulseViewTileUpdate(bool pulse);
  static void SetPulseRefreshVisiable(bool pulse);
  // The focus update for the current view centre, then the world's forced tile update.
  void UpdateViewForce();
  // Forgets the keys of levels B and C and the view key, and runs the tick at once (level A
  // reacts only when its own key changed).
  void UpdateProcedural();
  // Forgets all four keys, so that the next tick redoes every level and the sight re-test.
  void RefreshCenterPos();
  // Makes the next HandlehActivedTile report the held tiles again.
  void RefreshUpdateTileFlag();
  // Calls back every held tile once after each change of the held set (held-tile mode 2).
  void HandlehActivedTile(const std::function<void(int32_t x, int32_t y)>& callback);
  // Calls back, in order, every tile dropped from the held set since the last call, then
  // forgets them.
  void HandlehRemovedTile(const std::function<void(int32_t x, int32_t y)>& callback);
  // Clears forest pieces within `distance` of `pos` on the 3 × 3 tiles around it.
  void UpdateForest(const engine::Vector3& pos, float distance);
  // Clears forest pieces under the circles (x, y, z, radius) listed per tile position.
  void UpdateForest(
      const std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>>& requests);
  // Recomputes the focus city from the view (the previous one is not told).
  void ResetFocusCity();
  // Empties the generation queues and the focus city; with `rmtiles` destroys and forgets every
  // ground tile.
  void Reset(bool rmtiles);
  // Clears queues and tiles, reads the map files again and restarts streaming; `endcall` runs
  // while streaming is locked.
  void ReloadMap(const std::function<void()>& endcall);
  // Loads the templates of the 3 × 3 tiles around a point into the asset cache, once.
  void PreloadStartTiles(const engine::Vector3& center);
  // The map coordinates of a world position.
  static MapCoord ConvertWorld2GridCoord(const engine::Vector3& position);

  // --- the zoom-level manager's listeners ---

  // The view centre moved: focus city, focus raise and focused area (while unlocked), then the
  // world's view-position update.
  void UpdateViewPosition(const engine::Vector2& lookatCenter);
  // The sight distance changed: the monsters' formation detail grade follows the zoom curve.
  void UpdateSightDistance();

  // --- debug switches and dumps ---

  // Writes which tiles of the level-A square exist (and which are missing) to the profiler
  // overlay and the log.
  void ShowGroundTileDetail();
  // Shows or hides the terrain object of every tile that has one.
  void ShowAll(bool visible);
  // Shows or hides, in every tile's terrain object, each direct child whose mesh name contains
  // "Plane001_0".
  void ShowTerrain(bool visible);
  // The world's object dump.
  void PrintObjectState();
  // One log text with a line per ground tile.
  void PrintTitleState();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnTick() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  friend class World;
  friend class LodProcedural;
  // The tests set the held-tile mode and read the held set.
  friend struct ProceduralMgrAccess;

  // A key of one tile level: the tile position and the zoom level it was taken at.
  struct LevelKey {
    int32_t x = 10000;
    int32_t y = 10000;
    int32_t lod = 0;
    bool operator==(const LevelKey&) const = default;
  };
  using TileEntry = std::pair<MapTilePos, std::shared_ptr<ProceduralTile>>;

  // The keys of the view and of tile levels A, B and C at a view centre, zoom level and sight
  // distance.
  static LevelKey KeyA(const engine::Vector2& center, int32_t lod);
  static LevelKey KeyB(const engine::Vector2& center, int32_t lod);
  static LevelKey KeyC(const engine::Vector2& center, int32_t lod);
  static LevelKey ViewKey(const engine::Vector2& center, int32_t lod, float distance);
  // Ticks and tile levels.
  void UpdateTick();
  void UpdateLevelA(const LevelKey& key, bool force);
  void UpdateLevelB(const LevelKey& key);
  void UpdateLevelC(const LevelKey& key);
  void UpdateHeldTilesA(const LevelKey& key);
  bool InsideTileBounds(int32_t tx, int32_t ty) const;
  bool IsHeld(const MapTilePos& position) const;
  void DropRemovedFromHeld();
  // The tiles.
  ProceduralTile* FindTile(int32_t x, int32_t y) const;
  void AddTile(int32_t x, int32_t y);
  void ClearAllTiles();
  // Generation.
  engine::Routine GenerateRoutine();
  std::shared_ptr<ProceduralBase> TakeNextQueued(bool& queuesEmpty);
  void CompactGenQueue();
  void ClearGenQueues();
  // Forgets an object that leaves the registry.
  void DropFromQueues(const ProceduralBase* object);
  // Map files.
  void LoadMapFiles();

  // The held-tile mode: 1 holds level-A tiles, 2 level-B tiles. The world configuration's
  // "ServerTileSize" sets it.
  static inline int32_t _useTileGridId = 1;
  static inline bool _pulseRefreshVisiable = false;
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::SceneObject> _prefabTileLod12;
  engine::Ref<engine::SceneObject> _prefabTileLod34;
  int32_t _range = 1;
  int32_t _rangeB = 1;
  // Exclusive bounds of the level-A and level-B tile positions (x, y); World::SetWorldTileCount
  // sets the level-A ones from the map size.
  std::pair<int32_t, int32_t> _minTile{-1, -1};
  std::pair<int32_t, int32_t> _maxTile{120, 120};
  std::pair<int32_t, int32_t> _minTileB{-1, -1};
  std::pair<int32_t, int32_t> _maxTileB{120, 120};
  std::deque<std::shared_ptr<ProceduralBase>> _genHighQueue;
  std::deque<std::shared_ptr<ProceduralBase>> _genQueue;
  std::deque<std::shared_ptr<ProceduralBase>> _genPool;
  // The objects of _genQueue, each once. They come and go with every queued object.
  AddressSet _watting;
  // Every tile ever made, in the order made, and where each stands in that list.
  std::vector<TileEntry> _tiles;
  std::unordered_map<MapTilePos, std::size_t, MapTilePosHash> _tileIndex;
  // The held tiles in the order they were added (the scripts get them in this order).
  std::vector<MapTilePos> _tilesHold;
  std::vector<MapTilePos> _tilesRemoved;
  std::weak_ptr<ProceduralCity> _focusCity;
  LevelKey _lastCenterPos;
  LevelKey _lastTilePosB;
  LevelKey _lastTilePosC;
  LevelKey _lastViewPos;
  bool _pulseViewTileUpdate = false;
  bool _pulseUpdateA = false;
  bool _pulseUpdateB = false;
  bool _locked = true;
  bool _forceProcQueue = false;
  int32_t _maxQueueCount = 30;
  int32_t _lastActivedTileTime = -1;
  int32_t _lastUpdateTileTime = -1;
  bool _isPreload = false;
  int _positionListener = 0;
  int _distanceListener = 0;

  static inline engine::Ref<ProceduralMgr> instance;
  // Counts every change of any manager's tile list (a tile added, the list cleared, a manager
  // gone), so that a tile found before stands for the same position while it is unchanged.
  static inline uint64_t tileListVersion = 0;
};

}  // namespace orvessa
