#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Spins its object about its local axes. Stepped (`frameInterval` above 0 or below it): each
// axis with a speed s other than 0 stands at s times the number of whole intervals of real time
// since start-up, wrapped after the last whole step within a full turn, so the spin keeps pace
// with the clock whatever the frame rate or the game's time scale. Smooth (`frameInterval` 0):
// each such axis turns by s degrees per second of game time. Axes with speed 0 keep their
// angle. Enabling and disabling put the angles back to (0, 0, 0); disabling also clears the
// first trail renderer on the object or below it.
class SelfRotateComp : public engine::Behaviour {
  ENGINE_COMPONENT(SelfRotateComp)

 public:
  // Degrees per second (smooth) or per step (stepped), per axis.
  engine::Vector3 rotateSpeed;
  // Seconds of real time per step; 0: smooth rotation.
  float frameInterval = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  void Turn();
};

}  // namespace orvessa
