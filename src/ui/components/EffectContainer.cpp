/*
 * Loads an effect into a container and places it. OnWake and RefreshChildren are two ways in, each
 * behind its own flag; both stop while inited is set, and otherwise clear and call InitPrefab.
 * InitInstance then sets the position, scale and layer of the new object.
 */
#include "ui/components/EffectContainer.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsControls.h"

namespace orvessa {

const engine::TypeInfo& EffectContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("EffectContainer", &PrefabContainer::StaticType(),
                          [] { return std::make_unique<EffectContainer>(); });
    info.AddField(engine::MakeField("initInAwake", &EffectContainer::initInAwake))
        .AddField(engine::MakeField("autoInit", &EffectContainer::autoInit))
        .AddField(engine::MakeField("useAsync", &EffectContainer::useAsync))
        .AddField(engine::MakeField("resetPosition", &EffectContainer::resetPosition))
        .AddField(engine::MakeField("syncLayer", &EffectContainer::syncLayer))
        .AddField(engine::MakeField("sortingOrder", &EffectContainer::sortingOrder))
        .AddField(engine::MakeField("initLocalPos", &EffectContainer::initLocalPos))
        .AddField(engine::MakeField("resetScale", &EffectContainer::resetScale))
        .AddField(engine::MakeField("initLocalScale", &EffectContainer::initLocalScale));
    return info;
  }();
  return type;
}

void EffectContainer::OnWake() {
  if (!initInAwake || subPrefabPath.empty() || inited) return;
  // Installed before InitPrefab so that it is in place whenever loading finishes. The lambda holds
  // a bare this, so the container must outlive the callback.
  SetInitFinishedCallback([this](engine::SceneObject* instance) { RaiseSortingOrder(instance); });
  ClearChildren();
  InitPrefab(false);
}

void EffectContainer::RefreshChildren() {
  // Unlike OnWake, this does not stop on an empty subPrefabPath; the empty path goes on to
  // InitPrefab.
  if (!autoInit || inited) return;
  ClearChildren();
  InitPrefab(false);
}

void EffectContainer::InitInstance(engine::SceneObject* instance) {
  if (!instance) return;
  engine::Transform* placed = instance->GetTransform();
  if (resetPosition) {
    // An interface object is placed relative to its anchors and has its scale and rotation reset.
    // A plain transform gets a local position and keeps the other two.
    if (auto* rect = instance->GetComponent<engine::ui::RectTransform>()) {
      placed->SetLocalScale(engine::Vector3::One());
      placed->SetLocalRotation(engine::Quaternion::Identity());
      rect->SetAnchoredPosition3D(initLocalPos);
    } else {
      placed->SetLocalPosition(initLocalPos);
    }
  }
  // This must follow the position step, which sets the scale of an interface object to one and
  // would undo initLocalScale.
  if (resetScale) placed->SetLocalScale(initLocalScale);
  if (syncLayer) KEGUIToolsControls::SetAllLayer(*placed, GetSceneObject()->GetLayer());
  RestoePrefabProperty();
}

void EffectContainer::RaiseSortingOrder(engine::SceneObject* instance) const {
  if (sortingOrder <= 0 || !instance) return;
  for (engine::Renderer* renderer : instance->GetComponentsInChildren<engine::Renderer>()) {
    // Adding, rather than setting, keeps the renderers' order among themselves: with sortingOrder
    // 10, orders 0 and 2 become 10 and 12. A second call on the same instance would add 10 again.
    renderer->SetSortingOrder(renderer->GetSortingOrder() + sortingOrder);
  }
}

}  // namespace orvessa
