#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// What an interface touch widget reports to the drag hook.
enum class MultiDragState : int {
  DRAG_STATE_PRESSED = 1,
  DRAG_STATE_UNPRESSED = 2,
  DRAG_STATE_MOVING = 3,
  DRAG_STATE_OUT = 4,
};

// The hook through which scene drags and an interface touch widget report drag events with the
// finger or pointer involved (SceneManager::MultiDragger). The base does nothing; a derived
// hook reacts as a game needs.
class MultiDragHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MultiDragHelper)

 public:
  // A scene drag event: its phase, the ground point under the finger, the gesture's first
  // finger (-1 for none) and a tip text (empty from the dispatcher).
  virtual void OnDragInScene(int state, const engine::Vector3& hitPoint, int dragFinger,
                             const std::string& tip);
  // An interface widget's press, release or leave.
  virtual void OnDragInUI(MultiDragState state, int id, int64_t data, int pointerId);
};

}  // namespace orvessa
