#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider.h"

namespace orvessa {

// A physics overlap probe on a moving-mode tip circle: asked whether the circle's collider
// touches anything, it switches the collider on and answers at the first trigger contact with
// the other collider's scene object, or with none on the second fixed step after the start.
// Between tests the collider is off. One answer per test. Scene field "_collider".
class ColliderPlusTest : public engine::Behaviour {
  ENGINE_COMPONENT(ColliderPlusTest)

 public:
  // Receives the touching scene object, or none.
  using TestEndCall = std::function<void(engine::SceneObject* touched)>;

  // The probe's collider, set on the template.
  engine::Ref<engine::Collider> _collider;

  // Starts a test: the collider on, the rigid body at rest; a test under way is replaced.
  void StartTest(TestEndCall endCall);
  // Ends the test under way with `obCollider` (none: nothing touched): the collider off, the
  // rigid body at rest, then the answer. Nothing without a test.
  void EndTest(engine::SceneObject* obCollider);

 protected:
  void OnStart() override;
  void OnFixedStep() override;
  void OnTriggerEnter(engine::Component* other) override;
  void OnTriggerStay(engine::Component* other) override;

 private:
  // The fixed steps after which an untouched probe answers none.
  static constexpr int32_t kLastFixedStep = 2;

  void SetColliderOn(bool on) const;
  void StopBody() const;

  // 0 while no test runs; else 1 plus the fixed steps since the start.
  int32_t _beginTest = 0;
  TestEndCall _testEndCall;
};

}  // namespace orvessa
