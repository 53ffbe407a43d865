#include "ui/components/SelfRotateComp.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// The angle of one axis after `steps` whole intervals: one step of `speed` degrees per
// interval, back to the start after the last whole step within a full turn. The number of
// steps per turn is cut toward zero, so a negative speed turns as its positive twin mirrored;
// a speed beyond a full turn (no whole step within it) never wraps.
float SteppedAngle(float speed, int64_t steps) {
  const auto perTurn = static_cast<int64_t>(360.0f / speed);
  const int64_t step = perTurn == 0 ? steps : steps % perTurn;
  return speed * static_cast<float>(step);
}

}  // namespace

const engine::TypeInfo& SelfRotateComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfRotateComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfRotateComp>(); });
    info.AddField(engine::MakeField("rotateSpeed", &SelfRotateComp::rotateSpeed));
    info.AddField(engine::MakeField("frameInterval", &SelfRotateComp::frameInterval));
    return info;
  }();
  return type;
}

void SelfRotateComp::OnEnable() {
  if (engine::Transform* transform = GetTransform()) transform->SetLocalEulerAngles({});
}

void SelfRotateComp::OnDisable() {
  if (engine::SceneObject* object = GetSceneObject()) {
    if (auto* trail = object->GetComponentInChildren<engine::TrailRenderer>()) trail->Clear();
  }
  if (engine::Transform* transform = GetTransform()) transform->SetLocalEulerAngles({});
}

void SelfRotateComp::OnTick() {
  try {
    Turn();
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string(error.what()) + "\n");
  }
}

void SelfRotateComp::Turn() {
  engine::Transform* transform = GetTransform();
  if (!transform) return;
  const float speeds[3] = {rotateSpeed.x, rotateSpeed.y, rotateSpeed.z};
  if (frameInterval != 0.0f) {
    const auto steps = static_cast<int64_t>(
        std::floor(engine::Time::RealtimeSinceStartupAsDouble() / frameInterval));
    engine::Vector3 euler = transform->LocalEulerAngles();
    float* angles[3] = {&euler.x, &euler.y, &euler.z};
    for (int axis = 0; axis < 3; ++axis) {
      if (speeds[axis] != 0.0f) *angles[axis] = SteppedAngle(speeds[axis], steps);
    }
    transform->SetLocalEulerAngles(euler);
    return;
  }
  if (rotateSpeed == engine::Vector3{}) return;
  const float delta = engine::Time::DeltaTime();
  engine::Vector3 euler = transform->LocalEulerAngles();
  float* angles[3] = {&euler.x, &euler.y, &euler.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (speeds[axis] != 0.0f) *angles[axis] += speeds[axis] * delta;
  }
  transform->SetLocalEulerAngles(euler);
}

}  // namespace orvessa
