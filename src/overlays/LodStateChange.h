#pragma once

#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// A zoom-driven state: when a distance change crosses one of its thresholds, its state
// component takes the step of the current distance (GetCurrentLodLevel) on control slot 1.
// Template fields "_lodArray", "_targetStateComp", "_updateOnStart" (true unless set): with it
// the step is also applied once at the start, and again each time the component is switched on
// after that. Main thread only.
class LodStateChange : public LodBase {
  ENGINE_COMPONENT(LodStateChange)

 public:
  engine::Ref<StateChangeBaseComp> _targetStateComp;
  bool _updateOnStart = true;

  // Only when a threshold was crossed: applies the step. Needs a zoom-level manager and a state
  // component.
  void UpdateLod() override;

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
