// The ground tile's objects: the tile kind's define objects (trees, forest pieces, props) and
// the extra objects of its position, asked for from the asset cache and placed under the
// terrain as they arrive.

#include <memory>
#include <string>
#include <vector>

#include "camera/ZoomCurveType.h"
#include "core/helper/Log.h"
#include "core/lua/CWaitCo.h"
#include "core/settings/LayerUtil.h"
#include "overlays/LodScale.h"
#include "overlays/SpinTreeHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "resources/cache/ResourceMgr.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/mapdata/MapDataMgr.h"
#include "world/mapdata/MapTileReference.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace tile_objects {

// Trees carry this engine tag: they lean toward the camera and scale with the zoom.
constexpr const char* kTreeTag = "Tree";

const char* NameOf(const engine::SceneObject* object) {
  return object ? object->GetName().c_str() : "Null";
}

void PlaceUnder(engine::SceneObject* o, engine::SceneObject* parent) {
  // The false keeps the object's local position, rotation and scale as its values under the new
  // parent, instead of preserving its place in the world.
  o->GetTransform()->SetParent(parent->GetTransform(), false);
}

// The tile an object arrives for, or none when the tile is gone: then the instance goes back
// to the asset cache.
ProceduralTile* LiveTileOf(const std::weak_ptr<ProceduralTile*>& life, engine::SceneObject* o) {
  // The tile holds the strong reference to this token, so a failed lock means the tile was
  // destructed. Locking keeps the token alive, not the tile.
  const std::shared_ptr<ProceduralTile*> alive = life.lock();
  if (!alive) {
    ReturnToAssetCache(o);
    return nullptr;
  }
  return *alive;
}

}  // namespace tile_objects

void ProceduralTile::LoadTileObject(const MapTileReference& tileRef) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogError(
        Format("ProceduralTile {0},{1}: no asset cache to load the tile objects from", _x, _z));
    return;
  }
  MapDataMgr& mapData = *MapDataMgr::Instance();
  std::vector<std::shared_ptr<MapObjectData>> defines;
  std::vector<std::shared_ptr<MapObjectData>> extras;
  if (_showTileObject) {
    const auto& all = mapData.GetTileDefineData();
    if (const auto found = all.find(tileRef._tileId); found != all.end() && found->second) {
      // The list is copied, so an answer that comes at once, or a change to the map data, can't
      // disturb the loops below.
      defines = found->second->objDataList;
    }
  }
  if (_showStaticObject) {
    if (const auto extra = mapData.GetMapExtrenDefine(_x, _z)) extras = extra->objDataList;
  }
  // Exactly what is asked for now is what the tile waits for (an answer may come at once).
  _requestCount = static_cast<int32_t>(defines.size() + extras.size());

  // Reset raises _generation, so this copy tells the batches apart: if these requests carry 4 and
  // the tile has moved on to 5, their answers go back to the cache uncounted.
  const Generation generation = _generation;
  const std::weak_ptr<ProceduralTile*> life = _life;
  const float tileRot = tileRef._tileRot;
  auto remaining = std::make_shared<size_t>(defines.size());
  for (const std::shared_ptr<MapObjectData>& data : defines) {
    if (!data) continue;
    // The callback shares ownership of the record and copies the rotation, since the map data and
    // tileRef may be gone when the asset arrives.
    cache->InstantiateAsyncSlack(tileRef.GetPrefabPath(*data), [life, generation, data, remaining,
                                                                tileRot](engine::Object* asset) {
      // A failed load leaves a null here. It still goes through AcceptObject and is counted, or
      // the tile would never report itself loaded; the placing step then declines it.
      auto* o = dynamic_cast<engine::SceneObject*>(asset);
      ProceduralTile* tile = tile_objects::LiveTileOf(life, o);
      if (!tile) return;
      // Counted down before the object is judged, so a declined one can still be the last of its
      // batch.
      const bool last = --*remaining == 0;
      if (tile->AcceptObject(generation, o, data->_prefabId)) {
        tile->OnTileObjectLoaded(o, *data, tileRot);
      }
      if (last && generation == tile->_generation) tile->OnTileObjectLoadFinised();
    });
  }
  // The extra objects have no shared countdown: their arrival doesn't lead to
  // OnTileObjectLoadFinised.
  for (const std::shared_ptr<MapObjectData>& data : extras) {
    if (!data) continue;
    cache->InstantiateAsyncSlack2(
        tileRef.GetPrefabPath(*data), [life, generation, data](engine::Object* asset) {
          auto* o = dynamic_cast<engine::SceneObject*>(asset);
          ProceduralTile* tile = tile_objects::LiveTileOf(life, o);
          if (tile && tile->AcceptObject(generation, o, data->_prefabId)) {
            tile->OnStaticObjectLoaded(o, *data);
          }
        });
  }
}

bool ProceduralTile::AcceptObject(Generation generation, engine::SceneObject* instance,
                                  const std::string& name) {
  // Asked for before the tile was reset: neither counted nor shown.
  if (generation != _generation) {
    ReturnToAssetCache(instance);
    return false;
  }
  // Destroy leaves the generation as it is, so answers to a destroyed tile get this far and are
  // turned away by the next test. Create calls Reset, after which they are stale.
  ++_loadedCount;
  if (_isDestroyed) {
    Log::Warning("Destroy object in InstantiateAsync callback. {0}", name);
    ReturnToAssetCache(instance);
    return false;
  }
  return true;
}

void ProceduralTile::OnTileObjectLoaded(engine::SceneObject* o, const MapObjectData& obdata,
                                        float tileRot) {
  engine::SceneObject* main = _mainObject.Get();
  // Refresh may take a new level without a Reset when the terrain template stays the same. An
  // object of the current batch can then arrive with _showTileObject already false; it has been
  // counted but goes back.
  if (!_root || !main || !o || !_showTileObject) {
    Log::Warning("-- OnTileObjectLoaded faild. {0} _showTileObject:{1} _root:{2} _mainObject:{3}",
                 tile_objects::NameOf(o), _showTileObject, static_cast<bool>(_root),
                 main != nullptr);
    ReturnToAssetCache(o);
    return;
  }
  engine::Transform* transform = o->GetTransform();
  transform->SetLocalPosition(obdata._pos);
  transform->SetLocalScale(obdata._scale);
  if (o->CompareTag(tile_objects::kTreeTag)) {
    tile_objects::PlaceUnder(o, main);
    // Set after the parenting and as a world rotation, so a tree leans by the same 45 degrees
    // whatever the terrain's rotation. Other objects get a local yaw and turn with the terrain.
    transform->SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    // An instance that already carries the component keeps it, so the curve is set again each time
    // and UpdateLod applies the scale at once.
    LodScale* scale = o->GetOrAddComponent<LodScale>();
    scale->ResetCurveType(ZoomCurveType::TreeScaleCurve);
    scale->UpdateLod();
  } else {
    transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, obdata._yaw, 0.0f));
    tile_objects::PlaceUnder(o, main);
    if (SpinTreeHelper* spin = o->GetComponent<SpinTreeHelper>()) {
      spin->SetTileSpinAngle(tileRot);
      spin->UpdateRotationByProp();
    }
  }
  if (LayerUtil::IsLayer(o, LayerUtil::LayerTrees)) {
    // Runs after the placing above, because an unknown piece is measured where it stands. On false
    // the object is already back in the cache and must not be listed.
    if (!RecordForestPiece(o, obdata)) return;
  }
  _tileObjects.emplace_back(o);
  // Reached for kept objects alone, so a batch whose objects were all declined doesn't raise the
  // flag.
  SetTileObjectChanged(true);
}

void ProceduralTile::OnTileObjectLoadFinised() {
  const std::weak_ptr<ProceduralTile*> life = _life;
  CWaitCo::NextFrameCallback(
      [life] {
        const auto alive = life.lock();
        if (!alive) return;
        ProceduralTile& tile = **alive;
        // Checked when the callback runs, as the tile may have been destroyed or the zoom changed
        // since. Levels 0 and 1 are the ones at which define objects are shown.
        if (tile._isDestroyed || !tile._tileUpdateReq || CurrentZoomLevel() > 1) return;
        if (ProceduralMgr* mgr = tile._mgr.Get()) mgr->SetPulseViewTileUpdate(true);
      },
      1);
}

void ProceduralTile::OnStaticObjectLoaded(engine::SceneObject* o, const MapObjectData& obdata) {
  engine::SceneObject* main = _mainObject.Get();
  if (!_root || !main || !o || !_showStaticObject) {
    Log::Warning("-- OnTileObjectLoaded faild. {0} _showStaticObject:{1} _root:{2} _mainObject:{3}",
                 tile_objects::NameOf(o), _showStaticObject, static_cast<bool>(_root),
                 main != nullptr);
    ReturnToAssetCache(o);
    return;
  }
  // Unlike define objects, these are neither recorded as forest nor reported as a change, so
  // forest clearing leaves them alone.
  tile_objects::PlaceUnder(o, main);
  engine::Transform* transform = o->GetTransform();
  transform->SetLocalPosition(obdata._pos);
  transform->SetLocalScale(obdata._scale);
  transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, obdata._yaw, 0.0f));
  _staticObjects.emplace_back(o);
}

void ProceduralTile::ClearTileObject() {
  for (const engine::Ref<engine::SceneObject>& object : _tileObjects) {
    // A reference whose object was destroyed elsewhere gives null and is skipped.
    if (engine::SceneObject* live = object.Get()) ReturnToAssetCache(live);
  }
  // Forest pieces are in _tileObjects too and went back in the loop above; here just their items
  // return to the pool.
  for (const std::shared_ptr<ForestObjItem>& item : _forestObjects) {
    _objItemPool.Recycle(item->Clean());
  }
  _tileObjects.clear();
  _forestObjects.clear();
}

void ProceduralTile::ClearStaticObject() {
  for (const engine::Ref<engine::SceneObject>& object : _staticObjects) {
    if (engine::SceneObject* live = object.Get()) ReturnToAssetCache(live);
  }
  _staticObjects.clear();
}

void ProceduralTile::ClearObjectsUnderTerrain() {
  ClearTileObject();
  ClearStaticObject();
}

}  // namespace orvessa
