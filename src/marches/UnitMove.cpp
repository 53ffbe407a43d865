/*
 * Steps a component's local position toward a stored target on each tick and reports the arrival
 * through a one-time callback. UpdatePosition stores target and callback and raises isMove, OnTick
 * steps while that flag is set, and Interrupt clears all three without calling back.
 */
#include "marches/UnitMove.h"

#include <memory>
#include <utility>

#include "marches/MapBiologyMgr.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// The march manager's unit speed before any settings table set it.
constexpr float kUnitMoveSpeedWithoutManager = 1.0f;

}  // namespace

const engine::TypeInfo& UnitMove::StaticType() {
  static const engine::TypeInfo type("UnitMove", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UnitMove>(); });
  return type;
}

void UnitMove::UpdatePosition(const engine::Vector3& target, MoveEndEvent callback) {
  newPosition = target;
  moveEndEvent = std::move(callback);
  isMove = true;
}

void UnitMove::Interrupt() {
  isMove = false;
  moveEndEvent = nullptr;
  newPosition = engine::Vector3::Zero();
}

float UnitMove::CurrentSpeed() const {
  if (const std::shared_ptr<BiologyAttr> attr = MapBiologyMgr::GetGetBiologyAttr(id)) {
    // The attribute is in hundredths: a moveSpeed of 150 moves 1.5 units per second.
    return attr->moveSpeed * 0.01f;
  }
  const TroopsMgr* manager = TroopsMgr::Instance();
  return manager ? manager->UnitMoveSpeed : kUnitMoveSpeedWithoutManager;
}

void UnitMove::OnTick() {
  if (!isMove) return;
  engine::Transform* transform = GetTransform();
  const float step = CurrentSpeed() * engine::Time::DeltaTime();
  m_tempCalculatePoint =
      engine::Vector3::MoveTowards(transform->LocalPosition(), newPosition, step);
  transform->SetLocalPosition(m_tempCalculatePoint);
  // The exact comparison relies on MoveTowards returning the target itself once the step covers
  // the remaining distance, so the move cannot overshoot and miss its end.
  if (m_tempCalculatePoint.x != newPosition.x || m_tempCalculatePoint.z != newPosition.z) return;
  newPosition = engine::Vector3::Zero();
  isMove = false;
  // Taken out first: the callback may start the next move.
  if (MoveEndEvent done = std::exchange(moveEndEvent, nullptr)) done(transform->LocalPosition());
}

}  // namespace orvessa
