/*
 * Builds and releases the objects of one fog block through the asset cache. Create makes the block
 * and then its shadow, ShowShadow adds or removes the shadow later, and Destroy hands both back,
 * leaving the record empty for the next Create.
 */
#include "overlays/FogBlockObject.h"

#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/World.h"

namespace orvessa {

engine::SceneObject* FogBlockObject::MakeUnder(const std::string& name, engine::Transform* parent) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogError("FogBlockObject: no asset cache to make '" + name + "' with");
    return nullptr;
  }
  engine::SceneObject* made = cache->InstantiateObj(HelperPrefabPaths::GetFullPath(name));
  if (made) made->GetTransform()->SetParent(parent, false);
  return made;
}

void FogBlockObject::Release(engine::Ref<engine::SceneObject>& object) {
  engine::SceneObject* live = object.Get();
  // Cleared before the object is handed back, so the record no longer refers to it while the cache
  // works on it.
  object = nullptr;
  if (!live) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->DestroyObj(live);
}

void FogBlockObject::Create(const std::string& prefab, const std::string& prefabShadow,
                            const engine::Vector3& position, engine::Transform* parent) {
  if (mainObject) {
    const MapCoord coord = World::Pos2Coord(position);
    engine::Debug::LogWarning(Format("!! FogBlockObject already created! fogIdx:{0}\n",
                                     FogMgr::Coord2FogIndex(coord.x, coord.y)));
    Destroy();
  }
  engine::SceneObject* block = MakeUnder(prefab, parent);
  if (!block) return;
  // Set after MakeUnder has attached the block to its parent, so the world position holds whatever
  // the parent's own placement.
  block->GetTransform()->SetPosition(position);
  block->SetActive(true);
  engine::SceneObject* shadow =
      prefabShadow.empty() ? nullptr : MakeUnder(prefabShadow, block->GetTransform());
  mainObject = block;
  mesh = block->GetComponent<engine::MeshRenderer>();
  shadowObject = shadow;
}

void FogBlockObject::ShowShadow(const std::string& prefabShadow) {
  engine::SceneObject* block = mainObject.Get();
  if (!block) return;
  const bool wished = !prefabShadow.empty();
  // Nothing to do when wish and state agree, so repeated calls neither make a second shadow nor
  // release twice.
  if (wished == static_cast<bool>(shadowObject)) return;
  if (wished) {
    shadowObject = MakeUnder(prefabShadow, block->GetTransform());
  } else {
    Release(shadowObject);
  }
}

void FogBlockObject::Destroy() {
  // The shadow goes first because it is a child of the block: each is returned as an object of its
  // own.
  Release(shadowObject);
  Release(mainObject);
  mesh = nullptr;
}

void FogBlockObject::UpdateSliding() {
  if (engine::SceneObject* block = mainObject.Get()) block->GetTransform()->SetAsLastSibling();
}

}  // namespace orvessa
