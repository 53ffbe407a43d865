// The ground tile's life: construction, Create, Refresh, Reset, Destroy and what it reports.

#include "world/ProceduralTile.h"

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

ProceduralTile::ProceduralTile(ProceduralMgr* mgr, int32_t x, int32_t z)
    : _x(x),
      _z(z),
      _mgr(mgr),
      _tileRef(MapDataMgr::Instance()->GetMapTileDefine(x, z)),
      _tileCenter((static_cast<float>(x) + 0.5f) * World::TileSize(), 0.0f,
                  (static_cast<float>(z) + 0.5f) * World::TileSize()),
      _life(std::make_shared<ProceduralTile*>(this)) {}

ProceduralTile::ProceduralTile(int32_t x, int32_t z) : ProceduralTile(nullptr, x, z) {}

ProceduralTile::~ProceduralTile() {
  SetTileObjectChanged(false);
  // A tile the manager forgets while it still shows something gives it all back.
  ClearObjectsUnderTerrain();
  ReturnToAssetCache(_mainObject.Get());
  if (engine::SceneObject* root = _root.Get()) engine::Destroy(root);
}

void ProceduralTile::SetTileObjectChanged(bool changed) {
  if (changed != _tileUpdateReq) changedTiles += changed ? 1 : -1;
  _tileUpdateReq = changed;
}

void ProceduralTile::Create() {
  // A tile that still shows something is cleared first, so no root is left behind.
  if (_root) Destroy();
  _isDestroyed = false;
  _root =
      engine::Ref<engine::SceneObject>(engine::SceneObject::Create(Format("Tile {0} {1}", _x, _z)));
  TakeLevel(CurrentZoomLevel());
  Reset();
  LoadMainObject();
  if (engine::SceneObject* root = _root.Get()) root->GetTransform()->SetLocalPosition(_tileCenter);
}

bool ProceduralTile::Refresh() {
  if (!_root) return true;
  const int32_t lod = CurrentZoomLevel();
  if (lod == _lod) return true;
  // The same terrain template at the new level: what is shown and its counts stay, so a tile
  // that was loaded stays loaded.
  const bool keepsTerrain = WantedPrefab(lod) == WantedPrefab(_lod);
  TakeLevel(lod);
  if (!keepsTerrain) {
    Reset();
    LoadMainObject();
  }
  return false;
}

void ProceduralTile::TakeLevel(int32_t lod) {
  _lod = lod;
  _showTileObject = lod < 2;
  _showStaticObject = lod < 5;
}

void ProceduralTile::Reset() {
  _requestCount = 0;
  _loadedCount = 0;
  // Completions still under way belong to the objects asked for before.
  ++_generation;
  if (!_tileRef) {
    engine::Debug::LogError(Format("Tile Reset failed, pos:{0},{1}\n", _x, _z));
    return;
  }
  // Only what this level asks for is counted; an empty tile asks for nothing.
  if (_tileRef->IsEmpty()) return;
  if (_showTileObject) {
    const auto& defines = MapDataMgr::Instance()->GetTileDefineData();
    if (const auto found = defines.find(_tileRef->_tileId);
        found != defines.end() && found->second) {
      _requestCount += static_cast<int32_t>(found->second->objDataList.size());
    }
  }
  if (_showStaticObject) {
    if (const auto extra = MapDataMgr::Instance()->GetMapExtrenDefine(_x, _z)) {
      _requestCount += static_cast<int32_t>(extra->objDataList.size());
    }
  }
}

void ProceduralTile::Destroy() {
  _isDestroyed = true;
  // The objects hang under the terrain: they go back first, each to its own pool.
  ClearObjectsUnderTerrain();
  if (engine::SceneObject* root = _root.Get()) {
    ReturnToAssetCache(_mainObject.Get());
    _mainObject = nullptr;
    engine::Destroy(root);
    _root = nullptr;
  }
  _prefabName.clear();
}

bool ProceduralTile::IsLoaded() const {
  return _mainObject && _loadedCount >= _requestCount;
}

std::string ProceduralTile::MainObject() const {
  const engine::SceneObject* main = _mainObject.Get();
  return main ? main->GetName() : "Null";
}

std::string ProceduralTile::SubObjectsCount() const {
  return Format("{0}/{1}", _loadedCount, _requestCount);
}

std::string ProceduralTile::ToString() const {
  return Format("Tile_{0},{1} {2} obj:{3}/{4}", _x, _z, _prefabName, _tileObjects.size(),
                _forestObjects.size());
}

}  // namespace orvessa
