#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// Map streaming, one component in the world scene. Here: streaming as the camera, the zoom
// levels and the toolkit reach it. It follows the zoom-level manager's view centre and sight
// distance while it is enabled, keeps the ground tiles (180 units) around the view centre and
// the finest view tile (45 units), and tells the zoom-level manager's OnPositionChangedC when
// that finest tile changes. While unlocked, the ground tiles of the (2 × range + 1)² square
// around the view tile live, strictly inside the map's tile bounds (-1 .. World::TileCountX ×
// World::ServerCount, likewise for y); tiles leaving the square are destroyed and kept for
// reuse. Map objects queued for generation are generated in the tick, at most 30 per frame,
// the prior queue first. Instance() reads none once it is destroyed. Main thread only.
class ProceduralBase;
class ProceduralCity;
class ProceduralTile;
struct MapCoord;

class ProceduralMgr : public engine::Behaviour {
  ENGINE_COMPONENT(ProceduralMgr)

 public:
  // The live streaming manager, or none (outside the world scene).
  static ProceduralMgr* Instance();

  // A new view centre (x, z): nothing while view-driven streaming is locked; otherwise the
  // ground tiles follow it, and a change of the finest view tile is reported.
  void UpdateViewPosition(float x, float z);
  // A new sight distance: nothing while locked; otherwise the ground tiles are chosen again at
  // the current zoom level.
  void UpdateSightDistance();
  // False locks view-driven streaming; true unlocks it and at once updates the ground tiles
  // around the current view centre at the current zoom level.
  void EnableViewUpdate(bool flag);
  // Takes the current view centre as the streaming view position, then re-evaluates the world's
  // visible objects with the level test.
  void UpdateViewForce();
  // Forgets the last view centre and tile positions (10000, 10000, 0), so that the next
  // streaming step recomputes everything.
  void RefreshCenterPos();
  // Marks the tiles as never updated, so that the next streaming step recomputes them.
  void RefreshUpdateTileFlag();

  // True when no ground tile with a terrain template is still waiting for objects and more
  // than 3 such tiles exist.
  bool IsTileLoaded() const;
  // Map objects waiting in the normal generation queue (the prior queue is not counted).
  ORVESSA_PROPERTY int GenQueueCount() const { return static_cast<int>(_genQueue.size()); }
  // The forced-generation switch; stored only.
  void EnableForceGenerate(bool flag) { _forceProcQueue = flag; }
  ORVESSA_PROPERTY bool IsForceGenerate() const { return _forceProcQueue; }
  // True while view-driven streaming is off.
  ORVESSA_PROPERTY bool IsLocked() const { return _isViewUpdateLocked; }
  // Queues an object for generation: prior ones in the prior queue (repeats allowed), others in
  // the normal queue once.
  void GenerateSimple(const std::shared_ptr<ProceduralBase>& source, bool prior);
  // Asks the next tick for the sight re-test and the level-A and level-B updates.
  void SetPulseUpdate(bool pulse);
  // Asks the next tick for the sight re-test alone.
  void SetPulseViewTileUpdate(bool pulse);
  // Asks the next tick to tell the visible elements' scripts the zoom level.
  static void SetPulseRefreshVisiable(bool pulse);
  // Forces the next view-centre update to announce the focus city again.
  bool PulseUpdateCityBuild = false;
  // Resets the last keys of levels B, C and the view to unknown and runs the tick at once.
  void UpdateProcedural();
  // Reports every held tile once after each change of the held set (held-tile mode 2).
  void HandlehActivedTile(const std::function<void(int32_t x, int32_t y)>& callback);
  // Reports, in order, every tile dropped from the held set since the last call, then forgets
  // them.
  void HandlehRemovedTile(const std::function<void(int32_t x, int32_t y)>& callback);
  // Removes forest pieces near a point on the 3 × 3 tiles around it.
  void UpdateForest(const engine::Vector3& pos, float distance);
  // Removes forest pieces under the occupying circles (x, y, z, radius) of each tile.
  void UpdateForest(
      const std::map<std::pair<int32_t, int32_t>, std::vector<engine::Vector4>>& requests);
  // Clears the queues and the focus city; with `rmtiles` destroys and forgets every tile.
  void Reset(bool rmtiles);
  // Reads the map files again and restarts streaming; `endcall` runs while streaming is locked.
  void ReloadMap(const std::function<void()>& endcall);
  // Loads the templates of the 3 × 3 tiles around a point ahead of need, once.
  void PreloadStartTiles(const engine::Vector3& center);
  // The map coordinates of a world position.
  static MapCoord ConvertWorld2GridCoord(const engine::Vector3& position);
  // The empty-tile templates of the world scene: zoom levels 0 and 1, and 2 and beyond.
  engine::SceneObject* PrefabTileLod12() const;
  engine::SceneObject* PrefabTileLod34() const;
  // The ground tile at (x, z), or none.
  std::shared_ptr<ProceduralTile> GetTileObjectChanged(int32_t x, int32_t z) const;
  // The focused city's id, or -1.
  ORVESSA_PROPERTY int64_t FoucusCityID() const;
  // Clears the focused city; at zoom levels above 2 the city nearest the view centre becomes
  // the focus, otherwise (or with no city) the world's hot city.
  void ResetFocusCity();
  // Shows or hides the terrain object of every tile that has one.
  void ShowAll(bool visible);
  // Shows or hides, in every tile's terrain object, each direct child whose mesh name contains
  // "Plane001_0".
  void ShowTerrain(bool visible);
  // Writes which tiles of the square around the view tile exist (and which are missing) to
  // the profiler panel and the log.
  void ShowGroundTileDetail();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  friend class World;
  friend class LodProcedural;
  // Forgets a city that leaves the registry.
  void DropFromQueues(const ProceduralBase* object);
  void UpdateTiles(float x, float z, bool force = false);
  void RunGenerationPass();
  void UpdateViewTileC(float x, float z);

  bool _isViewUpdateLocked = false;
  engine::Vector3 _lastViewCenter{10000.0f, 10000.0f, 0.0f};
  int32_t _lastTileX = 10000;
  int32_t _lastTileY = 10000;
  engine::Vector3 _lastTilePosC{10000.0f, 10000.0f, 0.0f};
  int _tileLevel = -1;
  float _lastUpdateTileTime = -1.0f;
  int _positionListener = 0;
  int _distanceListener = 0;
  int32_t _range = 1;
  int32_t _rangeB = 1;
  // The exclusive bounds of level-A tile positions (x, y); World::SetWorldTileCount sets them
  // from the map size.
  std::pair<int32_t, int32_t> _minTile{-1, -1};
  std::pair<int32_t, int32_t> _maxTile{120, 120};
  // The held-tile mode: 1 holds level-A tiles, 2 level-B tiles. The world configuration's
  // "ServerTileSize" sets it.
  static inline int32_t _useTileGridId = 1;
  bool _forceProcQueue = false;
  int32_t _maxQueueCount = 30;
  std::map<std::pair<int32_t, int32_t>, std::shared_ptr<ProceduralTile>> _tiles;
  std::deque<std::weak_ptr<ProceduralBase>> _genHighQueue;
  std::deque<std::weak_ptr<ProceduralBase>> _genQueue;
  std::set<const ProceduralBase*> _watting;
  std::weak_ptr<ProceduralCity> _focusCity;

  static inline engine::Ref<ProceduralMgr> instance;
};

}  // namespace orvessa
