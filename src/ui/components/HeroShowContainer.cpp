/*
 * Loads a hero prefab under the container, either on wake or on a refresh, and then poses it and
 * puts it in the container's layer. Both entry points set useAsync before they call InitPrefab,
 * and InitInstance finishes the job once there is an instance.
 */
#include "ui/components/HeroShowContainer.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/toolkit/KEGUIToolsControls.h"

namespace orvessa {

const engine::TypeInfo& HeroShowContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("HeroShowContainer", &PrefabContainer::StaticType(),
                          [] { return std::make_unique<HeroShowContainer>(); });
    info.AddField(engine::MakeField("resetPosition", &HeroShowContainer::resetPosition))
        .AddField(engine::MakeField("initPosition", &HeroShowContainer::initPosition))
        .AddField(engine::MakeField("initQuaternion", &HeroShowContainer::initQuaternion))
        .AddField(engine::MakeField("useAsync", &HeroShowContainer::useAsync));
    return info;
  }();
  return type;
}

void HeroShowContainer::OnWake() {
  if (subPrefabPath.empty() || GetCloneObject()) return;
  // UseAsync() answers with this field, so it is set before InitPrefab; whatever value the scene
  // stored is overwritten here.
  useAsync = false;
  InitPrefab(false);
}

void HeroShowContainer::RefreshChildren() {
  if (inited) return;
  useAsync = true;
  InitPrefab(false);
}

void HeroShowContainer::IEInitPrefab() {
  // The stored path carries neither folder nor extension: "Hero/Knight" becomes
  // "Prefabs/Hero/Knight.prefab".
  InitPrefabAsync("Prefabs/" + subPrefabPath + ".prefab");
}

void HeroShowContainer::InitInstance(engine::SceneObject* instance) {
  if (!instance) return;
  if (resetPosition) {
    instance->GetTransform()->SetLocalRotation(initQuaternion);
    instance->GetTransform()->SetLocalPosition(initPosition);
  }
  // Runs even when resetPosition is false, because the layer does not depend on the pose.
  RestoePrefabProperty();
}

void HeroShowContainer::RestoePrefabProperty() {
  engine::Transform* own = GetTransform();
  const int layer = GetSceneObject()->GetLayer();
  for (int i = 0; i < own->ChildCount(); ++i) {
    KEGUIToolsControls::SetAllLayer(*own->GetChild(i), layer);
  }
}

}  // namespace orvessa
