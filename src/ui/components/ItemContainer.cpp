#include "ui/components/ItemContainer.h"

#include <memory>

#include "marches/MapBiologyNodeHelper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& ItemContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ItemContainer", &PrefabContainer::StaticType(),
                          [] { return std::make_unique<ItemContainer>(); });
    info.AddField(engine::MakeField("initInAwake", &ItemContainer::initInAwake))
        .AddField(engine::MakeField("autoInit", &ItemContainer::autoInit))
        .AddField(engine::MakeField("useAsync", &ItemContainer::useAsync))
        .AddField(engine::MakeField("resetPosition", &ItemContainer::resetPosition));
    return info;
  }();
  return type;
}

void ItemContainer::OnWake() {
  if (initInAwake && !subPrefabPath.empty()) InitPrefab(false);
}

void ItemContainer::RefreshChildren() {
  if (autoInit && !inited) InitPrefab(false);
}

void ItemContainer::InitInstance(engine::SceneObject* instance) {
  if (!instance) return;
  if (resetPosition) {
    engine::Transform* placed = instance->GetTransform();
    if (auto* rect = instance->GetComponent<engine::ui::RectTransform>()) {
      placed->SetLocalScale(engine::Vector3::One());
      placed->SetLocalRotation(engine::Quaternion::Identity());
      rect->SetAnchoredPosition3D(engine::Vector3::Zero());
    } else {
      placed->SetLocalPosition(engine::Vector3::Zero());
    }
  }
  RestoePrefabProperty();
}

void ItemContainer::SetRuneScale(float scale) {
  engine::Transform* own = GetTransform();
  if (own->ChildCount() > 0 && own->GetChild(0)->ChildCount() > 0) {
    own->GetChild(0)->GetChild(0)->SetLocalScale(engine::Vector3(scale, scale, scale));
  }
  if (auto* root = GetSceneObject()->GetComponentInParent<MapModelBiologyNodeHelper>()) {
    root->GetTransform()->SetRotation(engine::Quaternion::Identity());
  }
}

}  // namespace orvessa
