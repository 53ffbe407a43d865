// The box collider of a march's object, and replacing an object's mover with a fresh one that
// keeps the template's own collider.

#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"

namespace orvessa {

namespace mover_colliders {

// The collider's height whatever its ground size.
constexpr float kColliderHeight = 0.5f;

}  // namespace mover_colliders

void MapBiologyOperation::IsSetCollider(bool b) {
  isBoxCollider = b;
}

void MapBiologyOperation::SizeOwnBoxCollider() {
  if (!boxCollider)
    boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
  if (!boxCollider) {
    engine::Debug::LogError("Error:TroopsOperation get component 'BoxCollider' fail! It's null!");
    return;
  }
  ChangeBoxColliderSize(this, boxCollider.Get(), TroopsMgr::BOX_SIZE_ARMY);
}

void MapBiologyOperation::ChangeBoxColliderSize(MapBiologyOperation* operation,
                                                engine::BoxCollider* collider, float size) {
  if (!operation || operation->isCustomCollider) return;
  engine::BoxCollider* target = collider ? collider : operation->boxCollider.Get();
  if (!target) return;
  target->SetSize(engine::Vector3(size, mover_colliders::kColliderHeight, size));
}

MapBiologyOperation* MapBiologyOperation::NewAndCopyProp(engine::SceneObject* object) {
  if (!object) {
    engine::Debug::LogWarning("MapBiologyOperation.NewAndCopyProp: no object given");
    return nullptr;
  }
  bool customCollider = false;
  engine::Vector3 customSize;
  if (MapBiologyOperation* old = object->GetComponent<MapBiologyOperation>()) {
    customCollider = old->isCustomCollider;
    if (customCollider && old->boxCollider) customSize = old->boxCollider->Size();
    // At once: the fresh mover is the object's mover from here on, also for lookups later in
    // this frame.
    engine::DestroyImmediate(old);
  }
  auto* fresh = object->AddComponent<MapBiologyOperation>();
  fresh->isCustomCollider = customCollider;
  if (fresh->boxCollider && !(customSize == engine::Vector3::Zero())) {
    fresh->boxCollider->SetSize(customSize);
  }
  return fresh;
}

}  // namespace orvessa
