#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class ProceduralMgr;

// One ground tile of the streamed map (World::TileSize units square), kept by the streaming
// manager for every tile position it ever built; a destroyed tile stays and is created again
// when it comes back into range. Its scene object is a plain root named "Tile <x> <z>" at the
// tile centre; the terrain instance (the main object) hangs under it.
//
// The terrain and its tile objects arrive from the asset road: OnMainObjectLoaded takes a
// finished terrain instance, RequestCount is the number of tile objects the tile expects and
// OnObjectLoaded counts one finished object. A tile is loaded once its terrain is shown and
// every expected object has arrived. Main thread only.
class ProceduralTile {
 public:
  ProceduralTile(int32_t x, int32_t z);
  // A tile of the streaming manager `mgr` (whose empty-tile templates it clones).
  ProceduralTile(ProceduralMgr* mgr, int32_t x, int32_t z);
  ~ProceduralTile();
  ProceduralTile(const ProceduralTile&) = delete;
  ProceduralTile& operator=(const ProceduralTile&) = delete;

  // Builds the tile's root (again, after Destroy) and resets the object counters.
  void Create();
  // Removes what the tile shows: the root with the terrain under it; the template name is
  // forgotten. The tile itself stays for reuse.
  void Destroy();
  // Rebuilds for a changed zoom level: true when nothing had to change, false when it rebuilt.
  bool Refresh();
  // Removes the forest pieces within `distance` of `pos` (widened by each piece's extents).
  void UpdateForest(const engine::Vector3& pos, float distance);
  // Tile-define objects were added since the world last ran its forest check.
  ORVESSA_PROPERTY bool TileObjectChanged() const { return _tileUpdateReq; }
  void SetTileObjectChanged(bool changed) { _tileUpdateReq = changed; }

  // A finished terrain instance of template `name`: replaces the shown one under the root at
  // local position zero and is activated. Refused (and destroyed) when the tile has no root any
  // more; a null instance changes nothing.
  void OnMainObjectLoaded(const std::string& name, engine::SceneObject* instance);
  // One tile object finished (a failed one counts as finished too).
  void OnObjectLoaded();

  int32_t RequestCount() const { return _requestCount; }
  void SetRequestCount(int32_t count);

  bool IsDestroyed() const { return _isDestroyed; }
  void SetIsDestroyed(bool destroyed) { _isDestroyed = destroyed; }
  // The template of the terrain shown; empty while none is shown.
  ORVESSA_PROPERTY const std::string& PrefabName() const { return _prefabName; }
  // True when the terrain is shown and every expected object has arrived.
  ORVESSA_PROPERTY bool IsLoaded() const;
  // The terrain object's name, or "Null".
  ORVESSA_PROPERTY std::string MainObject() const;
  // "<loaded>/<requested>".
  ORVESSA_PROPERTY std::string SubObjectsCount() const;
  engine::SceneObject* GetMainObject() const { return _mainObject.Get(); }
  // The root scene object; none while destroyed.
  ORVESSA_PROPERTY engine::SceneObject* Root() const { return _root.Get(); }
  ORVESSA_PROPERTY int32_t X() const { return _x; }
  ORVESSA_PROPERTY int32_t Z() const { return _z; }
  // "Tile_<x>,<z> <template> obj:<loaded>/<requested>".
  std::string ToString() const;

 private:
  int32_t _x;
  int32_t _z;
  engine::Vector3 _tileCenter;
  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _mainObject;
  std::string _prefabName;
  int32_t _requestCount = 0;
  int32_t _loadedCount = 0;
  bool _isDestroyed = false;
  bool _tileUpdateReq = false;
};

}  // namespace orvessa
