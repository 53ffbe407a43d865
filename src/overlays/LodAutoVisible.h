#pragma once

#include <cstdint>
#include <vector>

#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// A zoom visibility switch between two object groups: at step 0 of `_lodArray` (the sight
// distance at or below the first threshold) the shown group is active and the hidden group
// inactive, at step 1 the reverse; other steps switch nothing. The step is applied when a
// distance change crosses a threshold and, with `_updateOnStart` (true unless set), once at the
// start and each time the component is switched on after that. Template fields "_lodArray",
// "_hidedObjectGroup", "_shownObjectGroup", "_updateOnStart". Absent group members are skipped.
// Outside the world scene (no zoom-level manager) nothing is switched. Main thread only.
class LodAutoVisible : public LodBase {
  ENGINE_COMPONENT(LodAutoVisible)

 public:
  std::vector<engine::Ref<engine::SceneObject>> _hidedObjectGroup;
  std::vector<engine::Ref<engine::SceneObject>> _shownObjectGroup;
  bool _updateOnStart = true;

  // Only when a threshold was crossed: applies the step.
  void UpdateLod() override;
  // Activates or deactivates the shown group at once; the hidden group is left as it is.
  void SetShowObjectVisible(bool visible);
  void SetUpdateOnStart(bool value) { _updateOnStart = value; }

 protected:
  void OnStart() override;
  // Applies the step when `_updateOnStart` is set and the start step has run (instead of the
  // base's catch-up).
  void OnEnable() override;

 private:
  void ApplyLevel();

  bool _inited = false;
};

}  // namespace orvessa
