/*
 * Turns transforms towards directions or points, sets layers on scene trees, builds layer masks
 * and tests points against rectangles. The from/to and forecast turns reduce to a direction and
 * end in the immediate RotateTowards, so its length limit covers them as well. The turningSpeed
 * form and FaceTo compute their own rotation with their own check. CheckAABB moves the point into
 * the rectangle's frame and leaves the edge test to Intersecting.
 */
#include "battle/BattleUtil.h"

#include <string_view>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// Below this length a direction gives no usable heading and the current rotation stays; a length
// of exactly 0.001 still turns.
constexpr float kShortestDirection = 0.001f;
constexpr float kShortestFacing = 0.000001f;

bool HasTransform(const engine::Transform* transform, const char* operation) {
  if (transform) return true;
  engine::Debug::LogError(std::string("BattleUtil.") + operation + ": no transform");
  return false;
}

// Depth-first, parent before children; the recursion goes as deep as the hierarchy does.
void SetLayerOfTree(engine::Transform& transform, int32_t layer) {
  transform.GetSceneObject()->SetLayer(layer);
  for (int i = 0; i < transform.ChildCount(); ++i) SetLayerOfTree(*transform.GetChild(i), layer);
}

}  // namespace

void BattleUtil::RotateTowards(engine::Transform* transform, const engine::Vector3& direction) {
  if (!HasTransform(transform, "RotateTowards")) return;
  if (direction.Magnitude() < kShortestDirection) return;
  transform->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::Up()));
}

void BattleUtil::RotateTowards(engine::Transform* transform, const engine::Vector3& from,
                               const engine::Vector3& to) {
  RotateTowards(transform, to - from);
}

void BattleUtil::RotateTowards(engine::Transform* transform, const engine::Vector3& direction,
                               float turningSpeed) {
  if (!HasTransform(transform, "RotateTowards")) return;
  if (direction.Magnitude() < kShortestDirection) return;
  const engine::Quaternion target = engine::Quaternion::LookRotation(direction);
  // The share is taken of the angle still left: a fixed step of 0.02 s at turningSpeed 5 covers
  // 0.1 of it, so repeated calls slow down as they near the target.
  const engine::Quaternion turned = engine::Quaternion::Slerp(
      transform->Rotation(), target, engine::Time::FixedDeltaTime() * turningSpeed);
  // Dropping pitch and roll keeps the transform upright even when the direction points up or down.
  transform->SetRotation(engine::Quaternion::Euler(0.0f, turned.EulerAngles().y, 0.0f));
}

void BattleUtil::rotateTowardsForecast(engine::Transform* transform, engine::Transform* target,
                                       float forecastDistance) {
  if (!HasTransform(transform, "rotateTowardsForecast") ||
      !HasTransform(target, "rotateTowardsForecast")) {
    return;
  }
  engine::Vector3 aim = target->Position();
  // A target at (0, 0, 10) with forward (1, 0, 0) and a distance of 3 is aimed at as (3, 0, 10).
  if (forecastDistance > 0.0f) aim = aim + target->Forward() * forecastDistance;
  RotateTowards(transform, aim - transform->Position());
}

void BattleUtil::FaceTo(engine::Transform* transform, const engine::Vector3& point) {
  if (!HasTransform(transform, "FaceTo")) return;
  // Position minus point, the reverse of RotateTowards: from the origin, a point at (0, 0, 5)
  // gives the heading (0, 0, -5).
  const engine::Vector3 away = transform->Position() - point;
  if (away.Magnitude() <= kShortestFacing) return;
  transform->SetRotation(engine::Quaternion::LookRotation(away));
}

int32_t BattleUtil::GetLayer(const std::string& layerNames) {
  uint32_t mask = 0;
  std::string_view rest = layerNames;
  while (true) {
    const size_t comma = rest.find(',');
    // Without a comma the count is npos and the rest of the text is taken. Names are not trimmed,
    // so "A, B" looks up " B" with its space.
    const int layer = engine::LayerMask::NameToLayer(std::string(rest.substr(0, comma)));
    // The layer number taken modulo 32 as a shift count is: −1 (no such layer) becomes 31.
    mask |= 1u << (static_cast<uint32_t>(layer) & 31u);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  // Layers 8 and 10 give 256 + 1024 = 1280; with bit 31 set the result is negative.
  return static_cast<int32_t>(mask);
}

void BattleUtil::SetLayer(engine::SceneObject* object, int32_t layer) {
  if (!object) {
    engine::Debug::LogError("BattleUtil.SetLayer: no object");
    return;
  }
  SetLayerOfTree(*object->GetTransform(), layer);
}

void BattleUtil::doCallback(const std::any& callback, const std::any& parameter) {
  // The pointer form of any_cast yields null on another type instead of throwing, and it needs
  // exactly Callback.
  const auto* call = std::any_cast<Callback>(&callback);
  if (!call || !*call) return;
  (*call)(ObjectArray{parameter});
}

bool BattleUtil::Intersecting(const engine::Rect& rect, const engine::Vector2& point) {
  return rect.XMin() <= point.x && point.x <= rect.XMax() && rect.YMin() <= point.y &&
         point.y <= rect.YMax();
}

bool BattleUtil::CheckAABB(const engine::Vector3& center, float width, float height,
                           const engine::Vector3& direction, const engine::Vector3& point) {
  // In this frame z runs along the direction and x across it. For direction +x, width 2 and height
  // 10, a point 4 along +x from the centre becomes x 0, z 4 and lies inside -1..1 by -5..5.
  const engine::Quaternion frame =
      engine::Quaternion::LookRotation(direction, engine::Vector3::Up());
  const engine::Vector3 local = engine::Quaternion::Inverse(frame) * (point - center);
  const engine::Rect rect(-width / 2.0f, -height / 2.0f, width, height);
  return Intersecting(rect, engine::Vector2(local.x, local.z));
}

}  // namespace orvessa
