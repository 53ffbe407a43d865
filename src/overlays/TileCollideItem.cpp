#include "overlays/TileCollideItem.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TileCollideItem::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TileCollideItem", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TileCollideItem>(); });
    // The attached id is given at run time, by the map object that shows the item.
    info.AddField(engine::MakeField("isActive", &TileCollideItem::isActive))
        .AddField(engine::MakeField("priority", &TileCollideItem::priority));
    return info;
  }();
  return type;
}

void TileCollideItem::ResetInitLocalPos() {
  _initLocalPos = GetTransform()->LocalPosition();
  // The collider on the item's own object, or the first one below it.
  const engine::BoxCollider* collider =
      GetSceneObject()->GetComponentInChildren<engine::BoxCollider>(true);
  _initColliderCenter = collider ? collider->Center() : engine::Vector3();
}

void TileCollideItem::SetScale(float scale) {
  GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void TileCollideItem::AddSelf() {
  auto* manager = GetSceneObject()->GetComponentInParent<TileCollideManager>(true);
  if (!manager) {
    engine::Debug::LogWarning(
        Format("TileCollideItem.AddSelf: no TileCollideManager on {0} or a parent, attchID={1}",
               GetSceneObject()->GetName(), attchID));
    return;
  }
  manager->Add(this);
}

void TileCollideItem::RemoveSelf() {
  // The item may have moved since it registered: every manager above it is asked.
  for (engine::Transform* at = GetTransform(); at; at = at->GetParent()) {
    for (TileCollideManager* manager : at->GetSceneObject()->GetComponents<TileCollideManager>()) {
      manager->Remove(this);
    }
  }
}

void TileCollideItem::OnDestroy() {
  RemoveSelf();
}

}  // namespace orvessa
