#pragma once

#include <vector>

#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// A zoom visibility switch: while the sight distance is at or below the first threshold of
// `_lodArray` the shown group is active and the hidden group inactive, beyond it the reverse;
// re-evaluated on every sight-distance change and when it starts. Without thresholds, or
// outside the world scene (no zoom-level manager), nothing is switched. Main thread only.
class LodAutoVisible : public LodBase {
  ENGINE_COMPONENT(LodAutoVisible)

 public:
  std::vector<engine::Ref<engine::SceneObject>> _shownObjectGroup;
  std::vector<engine::Ref<engine::SceneObject>> _hidedObjectGroup;

  void UpdateLod() override;
  // Activates or deactivates the shown group at once.
  void SetShowObjectVisible(bool visible);

 protected:
  void OnStart() override;
};

}  // namespace orvessa
