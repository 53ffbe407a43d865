/*
 * Loads the HUD prefab synchronously and leaves its rotation and zoom scale to the next tick.
 * InitInstance only raises updateRot, and OnTick consumes it.
 */
#include "ui/components/HudContainer.h"

#include <memory>

#include "overlays/LodScaleAndOffset.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& HudContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("HudContainer", &PrefabContainer::StaticType(),
                          [] { return std::make_unique<HudContainer>(); });
    info.AddField(engine::MakeField("initRot", &HudContainer::initRot));
    return info;
  }();
  return type;
}

void HudContainer::RefreshChildren() {
  if (!inited) InitPrefab(false);
}

void HudContainer::InitInstance(engine::SceneObject* /*instance*/) {
  updateRot = true;
}

void HudContainer::OnTick() {
  if (!updateRot) return;
  // Cleared before the instance is looked up, so a request whose HUD has gone is dropped, not kept
  // for a later one.
  updateRot = false;
  engine::SceneObject* instance = GetCloneObject();
  if (!instance) return;
  instance->GetTransform()->SetLocalEulerAngles(initRot);
  for (LodScaleAndOffset* lod : instance->GetComponentsInChildren<LodScaleAndOffset>()) {
    // Disabled scale components keep the scale they have.
    if (lod->IsEnabled()) lod->UpdateLod();
  }
}

}  // namespace orvessa
