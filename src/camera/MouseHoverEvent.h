#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/Internal.h"
#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/FingerEvents.h"

namespace orvessa {

// The hover phase of a MouseHoverEvent.
enum class MouseHoverPhase : int {
  None = 0,
  Enter = 1,
  Exit = 2,
};

// The hover monitor's event for one finger (or the mouse pointer): a finger event with its name,
// its phase and the object that was under the finger at the previous check. Its selection and
// ray-cast data are those of the object it last entered, so an exit still names the object left.
class MouseHoverEvent : public engine::gestures::FingerEvent {
 public:
  explicit MouseHoverEvent(int finger) { finger_ = finger; }

  ORVESSA_PROPERTY const std::string& Name() const { return name_; }
  MouseHoverPhase Phase() const { return phase_; }
  void SetPhase(MouseHoverPhase phase) { phase_ = phase; }
  ORVESSA_PROPERTY engine::SceneObject* PreviousSelection() const { return previous_.Get(); }

 private:
  friend class MouseHoverMonitor;

  std::string name_;
  MouseHoverPhase phase_ = MouseHoverPhase::None;
  engine::Ref<engine::SceneObject> previous_;
};

// Carries a MouseHoverEvent as the argument of the hover message (a message by name takes an
// engine object); it lives only for that delivery.
class ORVESSA_INTERNAL MouseHoverMessage : public engine::Object {
 public:
  explicit MouseHoverMessage(std::shared_ptr<MouseHoverEvent> event) : event_(std::move(event)) {}

  const char* TypeName() const override { return "MouseHoverMessage"; }
  const std::shared_ptr<MouseHoverEvent>& Event() const { return event_; }

  // The event a message argument carries; null for any other argument.
  static MouseHoverEvent* From(const engine::MessageArg& arg);

 private:
  std::shared_ptr<MouseHoverEvent> event_;
};

}  // namespace orvessa
