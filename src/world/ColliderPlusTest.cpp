#include "world/ColliderPlusTest.h"

#include <memory>
#include <utility>

#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ColliderPlusTest::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ColliderPlusTest", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ColliderPlusTest>(); });
    info.AddField(engine::MakeField("_collider", &ColliderPlusTest::_collider));
    return info;
  }();
  return type;
}

void ColliderPlusTest::SetColliderOn(bool on) const {
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(on);
}

void ColliderPlusTest::StopBody() const {
  if (auto* body = GetSceneObject()->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vector3());
  }
}

void ColliderPlusTest::OnStart() {
  // Idle probes keep their collider off. A test started before this first frame (the circle's
  // loaded event runs before it) keeps its collider on, or it could never be touched.
  if (_beginTest == 0) SetColliderOn(false);
}

void ColliderPlusTest::StartTest(TestEndCall endCall) {
  _testEndCall = std::move(endCall);
  _beginTest = 1;
  SetColliderOn(true);
  StopBody();
}

void ColliderPlusTest::EndTest(engine::SceneObject* obCollider) {
  if (_beginTest == 0 && !_testEndCall) return;
  // The probe is idle again before the answer goes out, so that the answer may start the next
  // test (or take the probe down).
  TestEndCall answer = std::move(_testEndCall);
  _testEndCall = nullptr;
  _beginTest = 0;
  SetColliderOn(false);
  StopBody();
  if (answer) answer(obCollider);
}

void ColliderPlusTest::OnFixedStep() {
  if (_beginTest <= 0) return;
  ++_beginTest;
  if (_beginTest > kLastFixedStep) EndTest(nullptr);
}

void ColliderPlusTest::OnTriggerEnter(engine::Component* /*other*/) {
  StopBody();
}

void ColliderPlusTest::OnTriggerStay(engine::Component* other) {
  if (_beginTest <= 0) return;
  EndTest(other->GetSceneObject());
}

}  // namespace orvessa
