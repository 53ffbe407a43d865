#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"

namespace orvessa {

// A night component: it registers with the day-and-night manager while it is enabled and reacts
// when night is switched on or off, each after its own random delay, so that the many objects of
// a scene do not all switch in one frame. The plain component shows its own object at night and
// hides it by day; a hidden object is disabled and so leaves the manager's list until something
// else enables it again. Kinds override DoDrakOn. A component enabled while no manager exists
// does not register. Main thread only.
class DarkCtrl : public engine::Behaviour {
  ENGINE_COMPONENT(DarkCtrl)

 public:
  // The longest delay, in seconds, of a component's reaction.
  static inline float DrakEnableDelayTime = 1.0f;

  // Reacts to night on or off after a delay drawn uniformly from [0, DrakEnableDelayTime]. A
  // reaction still waiting is dropped: the last switch is the one that holds.
  virtual void SetDarkOn(bool isOn);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Waits `delay` seconds of game time, then reacts.
  virtual engine::Routine CoDarkOn(bool toDark, float delay);
  // The kind's reaction: here, the own object active at night, inactive by day.
  virtual void DoDrakOn(bool toDark);

 private:
  engine::RoutineHandle _pending;
};

}  // namespace orvessa
