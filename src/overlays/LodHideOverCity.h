#pragma once

#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// The zoom-driven over-city switch: its state component shows state 1 while the sight distance
// is beyond OverCityDistance and state 0 at or below it, on control slot 1. The state is
// applied when a distance change crosses that distance, once at the start, each time the
// component is switched on after that, and in the late tick after each spawn from a pool.
// Template field "_targetStateComp". Main thread only.
class LodHideOverCity : public LodBase {
  ENGINE_COMPONENT(LodHideOverCity)

 public:
  // The sight distance above which the over-city state applies; the world configuration's
  // "OverCityDistance" writes it.
  static inline float OverCityDistance = 14.78f;

  engine::Ref<StateChangeBaseComp> _targetStateComp;

  // Only when the change crosses OverCityDistance: applies the state.
  void UpdateLod() override;
  // The base's spawn, and the state applied again in this frame's late tick.
  void OnSpawn() override;

 protected:
  void OnStart() override;
  // Applies the state once the start step has run (instead of the base's catch-up).
  void OnEnable() override;
  void OnLateTick() override;

 private:
  // Needs a zoom-level manager and a state component.
  void ApplyState();

  bool _inited = false;
  bool _updateLater = false;
};

}  // namespace orvessa
