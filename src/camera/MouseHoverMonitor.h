#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camera/MouseHoverEvent.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/gestures/GestureTypes.h"

namespace engine {
class SceneObject;
}
namespace engine::gestures {
class DragRecognizer;
class ScreenRaycaster;
}  // namespace engine::gestures

namespace orvessa {

// Reports which scene object lies under each finger (with mouse input, under the pointer):
// whenever that object changes it sends an exit message for the old one and an enter message
// for the new one, as the message MessageName with a MouseHoverEvent, to MessageTarget (and,
// with SendMessageToSelection, to the hovered object), after raising the event through the
// gesture library's finger-event hook. While a gesture of the drag recognizer on its own object
// is started or in progress nothing is checked, so the hover state freezes during drags.
// A finger that is not down has nothing under it. Scene fields: "Raycaster", "MessageTarget",
// "SendMessageToSelection", "MessageName". Main thread only.
class MouseHoverMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(MouseHoverMonitor)

 public:
  // Picks the objects; the own screen ray caster when left empty.
  engine::Ref<engine::gestures::ScreenRaycaster> Raycaster;
  // Receives the messages; the own scene object when left empty.
  engine::Ref<engine::SceneObject> MessageTarget;
  // Also send each message to the hovered object.
  bool SendMessageToSelection = false;
  std::string MessageName = "OnMouseHover";

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  // Checks one finger: the object under it now against the one at the last check.
  void Check(MouseHoverEvent& event, bool present, const engine::Vector2& position);
  void Send(MouseHoverEvent& event, MouseHoverPhase phase);

  engine::Ref<engine::gestures::DragRecognizer> _dragger;
  bool _isDragging = false;
  engine::Ref<engine::SceneObject> _hoverObject;
  std::vector<std::shared_ptr<MouseHoverEvent>> _fingerEventsList;
  engine::gestures::ScreenRaycastHit _lastRaycast;
};

}  // namespace orvessa
