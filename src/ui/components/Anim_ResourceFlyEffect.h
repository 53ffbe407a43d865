#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace orvessa {

// A ballistic flight stepped with the fixed (physics) steps: a start speed drawn per axis and
// the constant acceleration per axis that brings the object from `startpoint` to `endpoint`
// (local positions) in the flight time drawn, `t`. The flight stops by itself after `t`.
class Anim_ResourceFlyEffect : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_ResourceFlyEffect)

 public:
  // Bounds of the turn drawn for the next flight, and the turn of this one (degrees).
  float rotationMax = 0.0f;
  float rotationMin = 0.0f;
  // Uniform local scale at the start.
  float scaleStart = 1.0f;
  float rotation = 0.0f;
  engine::Vector2 endpoint;
  engine::Vector2 startpoint;
  // Horizontal start speed and acceleration, vertical start speed and acceleration.
  float v1 = 0.0f;
  float a1 = 0.0f;
  float v2 = 0.0f;
  float a2 = 0.0f;
  // Bounds of the draws.
  float speedXMin = 0.0f;
  float speedXMax = 0.0f;
  float timeMin = 0.0f;
  float timeMax = 0.0f;
  float speedYMin = 0.0f;
  float speedYMax = 0.0f;
  // Flight time drawn, time flown so far (seconds).
  float t = 0.0f;
  float t0 = 0.0f;
  // Flying.
  bool bDoMove = false;

  // Places the object at `start` and flies it to `end`.
  void DoFlyAnim(engine::Vector2 start, engine::Vector2 end);
  // The draws and the accelerations of a flight; a flight time of 0 or less flies nothing.
  void InitData();
  // The position at `t0`.
  void Move();
  // A flight from (0, 0) to (900, 500).
  void TestFly();

 protected:
  void OnFixedStep() override;
};

}  // namespace orvessa
