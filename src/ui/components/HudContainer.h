#pragma once

#include "platform/engine/math/Vector3.h"
#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of a HUD over a map object: always loads at once, so a refresh returns with
// the HUD placed; on the frame after a new HUD arrives it turns it to `initRot` and has its
// zoom-scale components take their scale.
class HudContainer : public PrefabContainer {
  ENGINE_COMPONENT(HudContainer)

 public:
  // Scene field: the local Euler angles a new HUD gets.
  engine::Vector3 initRot;
  // A new HUD waits for its turn and zoom scale.
  bool updateRot = false;

  ORVESSA_PROPERTY bool UseAsync() const override { return false; }
  // Loads when nothing was placed since the last clear.
  void RefreshChildren() override;

 protected:
  void OnTick() override;
  void InitInstance(engine::SceneObject* instance) override;
};

}  // namespace orvessa
