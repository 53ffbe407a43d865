#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The per-frame mover of one drawn unit: walks the unit's local position straight to a target
// at the unit's speed. The speed is read at every step: the unit attribute of `id`
// (MapBiologyMgr.GetGetBiologyAttr) gives moveSpeed × 0.01, otherwise the march manager's
// UnitMoveSpeed. The move ends when x and z reach the target exactly; the height is not
// compared. Main thread only.
class UnitMove : public engine::Behaviour {
  ENGINE_COMPONENT(UnitMove)

 public:
  using MoveEndEvent = std::function<void(const engine::Vector3& position)>;

  // Starts a move to `newPosition` that calls `callback` with the local position on arrival; a
  // move in progress is replaced.
  void UpdatePosition(const engine::Vector3& newPosition, MoveEndEvent callback);
  // Stops the move and drops its callback.
  void Interrupt();

  // The unit's view soldier id, the key of its speed attribute.
  int32_t id = 0;
  bool isMove = false;
  engine::Vector3 newPosition;
  MoveEndEvent moveEndEvent;
  // The position of the last step.
  engine::Vector3 m_tempCalculatePoint;

 protected:
  void OnTick() override;

 private:
  float CurrentSpeed() const;
};

}  // namespace orvessa
