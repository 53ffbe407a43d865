// The ground tile's terrain: the template for the zoom level, the empty-tile clones, and the
// terrain instance arriving from the asset cache with its rotation, tree sway and water flow.

#include <memory>
#include <string>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "overlays/SpinTreeHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/cache/ResourceMgr.h"
#include "ui/components/StateChangeBaseComp.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/mapdata/MapTileReference.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace tile_terrain {

// The state components of objects named "..._water" show the tile's flow direction.
constexpr std::string_view kWaterSuffix = "_water";

bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace tile_terrain

std::string ProceduralTile::WantedPrefab(int32_t lod) const {
  return _tileRef ? _tileRef->GetTilePrefab(lod) : std::string();
}

void ProceduralTile::LoadMainObject() {
  if (!_tileRef) {
    Log::Error("ProceduralTile.LoadMainObject: no tile in the tile map at {0},{1} (level {2})", _x,
               _z, _lod);
    return;
  }
  const std::string name = WantedPrefab(_lod);
  if (name == _prefabName) return;
  if (name.starts_with(MapTileReference::EmptyTileID)) {
    ShowEmptyTile(name);
    return;
  }
  // A pending request stays in force; its arrival asks again when the level wants another.
  if (_loading) return;
  RequestTerrain(name);
  if (!_showTileObject) ClearTileObject();
  if (!_showStaticObject) ClearStaticObject();
}

void ProceduralTile::ShowEmptyTile(const std::string& name) {
  ProceduralMgr* mgr = _mgr.Get();
  engine::SceneObject* prefab = nullptr;
  if (mgr)
    prefab =
        name == MapTileReference::EmptyTileID ? mgr->PrefabTileLod12() : mgr->PrefabTileLod34();
  ClearObjectsUnderTerrain();
  ReturnToAssetCache(_mainObject.Get());
  _mainObject = nullptr;
  engine::SceneObject* root = _root.Get();
  if (!prefab || !root) {
    // Nothing to show: the tile does not count among the tiles with terrain.
    _prefabName.clear();
    engine::Debug::LogError(Format(
        "ProceduralTile {0},{1}: the streaming manager has no template for the empty tile {2}", _x,
        _z, name));
    return;
  }
  // The scene's own template, cloned directly rather than through the asset cache.
  engine::SceneObject* clone = engine::Instantiate(prefab, root->GetTransform(), false);
  if (!clone) {
    _prefabName.clear();
    return;
  }
  clone->GetTransform()->SetLocalPosition(engine::Vector3());
  clone->SetActive(true);
  _mainObject = engine::Ref<engine::SceneObject>(clone);
  _prefabName = name;
}

void ProceduralTile::RequestTerrain(const std::string& name) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogError(
        Format("ProceduralTile {0},{1}: no asset cache to load {2} from", _x, _z, name));
    return;
  }
  _loading = true;
  std::weak_ptr<ProceduralTile*> life = _life;
  cache->InstantiateAsync(name, [life, name](engine::Object* asset) {
    auto* instance = dynamic_cast<engine::SceneObject*>(asset);
    if (const auto tile = life.lock()) {
      (*tile)->OnMainObjectLoaded(name, instance);
    } else {
      ReturnToAssetCache(instance);
    }
  });
}

void ProceduralTile::OnMainObjectLoaded(const std::string& name, engine::SceneObject* instance) {
  _loading = false;
  if (!_root || !instance) {
    ReturnToAssetCache(instance);
    return;
  }
  // The level changed while this terrain was on the way: it goes back, and the one the tile
  // wants now is asked for.
  if (name != WantedPrefab(_lod)) {
    ReturnToAssetCache(instance);
    LoadMainObject();
    return;
  }
  PlaceTerrain(name, instance);
}

void ProceduralTile::PlaceTerrain(const std::string& name, engine::SceneObject* instance) {
  ClearObjectsUnderTerrain();
  ReturnToAssetCache(_mainObject.Get());
  const float tileRot = _tileRef->_tileRot;
  engine::Transform* transform = instance->GetTransform();
  transform->SetParent(_root.Get()->GetTransform(), false);
  transform->SetLocalPosition(engine::Vector3());
  transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, tileRot, 0.0f));
  transform->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  instance->SetActive(true);
  _mainObject = engine::Ref<engine::SceneObject>(instance);
  _prefabName = name;

  for (SpinTreeHelper* spin : instance->GetComponentsInChildren<SpinTreeHelper>()) {
    spin->SetTileSpinAngle(tileRot);
    spin->UpdateRotationByProp();
  }
  const int32_t flow = _tileRef->_flowDirection ? 1 : 0;
  for (StateChangeBaseComp* state : instance->GetComponentsInChildren<StateChangeBaseComp>()) {
    if (tile_terrain::EndsWith(state->GetSceneObject()->GetName(), tile_terrain::kWaterSuffix)) {
      state->ChangeState(flow);
    }
  }
  LoadTileObject(*_tileRef);
}

}  // namespace orvessa
