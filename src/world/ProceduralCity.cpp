#include "world/ProceduralCity.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/ResourceMgr.h"
#include "world/World.h"

namespace orvessa {

ProceduralCity::ProceduralCity() {
  // A new city waits for its first generation.
  _needUpdate = true;
}

ProceduralCity::~ProceduralCity() {
  Destroy();
}

engine::Routine ProceduralCity::Generate() {
  BuildSceneObjects();
  co_return;
}

void ProceduralCity::BuildSceneObjects() {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!_root) {
    engine::SceneObject* root = cache ? cache->InstantiateObj(PathCityRoot) : nullptr;
    if (!root) {
      engine::Debug::LogError(
          Format("City {0}: the city root template {1} is not available", _id, PathCityRoot));
      return;
    }
    root->SetName(Format("City {0} {1}", _x / 1000, _z / 1000));
    _root = engine::Ref<engine::SceneObject>(root);
  }
  _root->GetTransform()->SetPosition(World::Coord2Pos(_x, _z, 0));
  _needUpdate = false;
  const uint64_t request = ++_centerRequest;
  if (_prefab.empty()) {
    if (engine::SceneObject* center = _cityCenter.Get()) engine::Destroy(center);
    _cityCenter = nullptr;
    return;
  }
  // The centre arrives later, when the city may be gone.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  cache->InstantiateAsync(_prefab, [weakSelf, request](engine::Object* asset) {
    auto* instance = dynamic_cast<engine::SceneObject*>(asset);
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) {
      if (instance) engine::Destroy(instance);
      return;
    }
    static_cast<ProceduralCity&>(*self).OnCenterLoaded(instance, request);
  });
}

void ProceduralCity::OnCenterLoaded(engine::SceneObject* instance, uint64_t request) {
  if (!instance) return;
  engine::SceneObject* root = _root.Get();
  engine::Transform* center = root ? root->GetTransform()->Find("Center") : nullptr;
  if (request != _centerRequest || !center) {
    // A newer request replaced this one, or the city was torn down meanwhile.
    engine::Destroy(instance);
    return;
  }
  if (engine::SceneObject* old = _cityCenter.Get()) engine::Destroy(old);
  instance->GetTransform()->SetParent(center, false);
  instance->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  _cityCenter = engine::Ref<engine::SceneObject>(instance);
}

void ProceduralCity::Destroy() {
  ProceduralLua::Destroy();
  ++_centerRequest;
  if (engine::SceneObject* center = _cityCenter.Get()) engine::Destroy(center);
  _cityCenter = nullptr;
  if (engine::SceneObject* root = _root.Get()) engine::Destroy(root);
  _root = nullptr;
  _needUpdate = true;
}

void ProceduralCity::ActiveMainObject(bool actived) {
  if (engine::SceneObject* root = _root.Get()) root->SetActive(actived);
  ProceduralLua::ActiveMainObject(actived);
}

void ProceduralCity::OnFocusCityChanged(int32_t /*lod*/, int64_t /*cityId*/) {}

}  // namespace orvessa
