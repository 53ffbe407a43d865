/*
 * Turns finger and pointer positions into enter and exit messages by comparing, on each tick, the
 * object hit by a ray with the one remembered for that finger. OnWake fills empty references and
 * makes one event per finger; OnTick decides which fingers count as present, Check compares and
 * Send delivers. The event objects are reused from tick to tick and hold the memory between
 * checks, so the order in which Check updates them matters.
 */
#include "camera/MouseHoverMonitor.h"

#include <memory>
#include <variant>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/Gesture.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace orvessa {

namespace gs = engine::gestures;

// Both steps may fail quietly: get_if gives null when the argument holds another type, and the
// cast gives null for another object. The returned pointer is borrowed from the message's shared
// event, so keep it only while something owns that event.
MouseHoverEvent* MouseHoverMessage::From(const engine::MessageArg& arg) {
  const auto* object = std::get_if<engine::Ref<engine::Object>>(&arg);
  const auto* message = object ? dynamic_cast<const MouseHoverMessage*>(object->Get()) : nullptr;
  return message ? message->Event().get() : nullptr;
}

const engine::TypeInfo& MouseHoverMonitor::StaticType() {
  // Built once, on the first call, and then shared. The quoted field names are the keys the scene
  // fields are bound under, so they must stay in step with saved scenes.
  static const engine::TypeInfo type = [] {
    using engine::MakeField;
    using M = MouseHoverMonitor;
    engine::TypeInfo info("MouseHoverMonitor", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MouseHoverMonitor>(); });
    info.AddField(MakeField("Raycaster", &M::Raycaster))
        .AddField(MakeField("MessageTarget", &M::MessageTarget))
        .AddField(MakeField("SendMessageToSelection", &M::SendMessageToSelection))
        .AddField(MakeField("MessageName", &M::MessageName));
    return info;
  }();
  return type;
}

void MouseHoverMonitor::OnWake() {
  // References already set in the scene are kept; only empty ones fall back to the own object.
  // This happens here alone, so a reference emptied later is not filled again.
  if (!Raycaster) Raycaster = engine::Ref<gs::ScreenRaycaster>(GetComponent<gs::ScreenRaycaster>());
  if (!MessageTarget) MessageTarget = engine::Ref<engine::SceneObject>(GetSceneObject());
  _dragger = engine::Ref<gs::DragRecognizer>(GetComponent<gs::DragRecognizer>());
  // Emptied first so that the list holds one event per finger. The events are made shared because
  // Send calls shared_from_this on them, which needs an owning shared_ptr.
  _fingerEventsList.clear();
  for (int finger = 0; finger < gs::GestureLibrary::MaxFingers; ++finger) {
    _fingerEventsList.push_back(std::make_shared<MouseHoverEvent>(finger));
  }
}

void MouseHoverMonitor::OnTick() {
  if (gs::DragRecognizer* dragger = _dragger.Get()) {
    _isDragging = false;
    for (const gs::Gesture* gesture : dragger->Gestures()) {
      const gs::GestureState state = gesture->State();
      if (state == gs::GestureState::Started || state == gs::GestureState::InProgress) {
        _isDragging = true;
      }
    }
  }
  // Returning before any check keeps each remembered object as it was. If a drag starts over A and
  // ends over B, the first tick after it sends the exit for A and the enter for B.
  if (_isDragging) return;

  gs::GestureLibrary* library = gs::GestureLibrary::Instance();
  if (library) library->Refresh();
  const bool mouse = gs::GestureLibrary::IsMouseInput();
  // The list stays as long as the component: every entry is checked, even while one of them
  // sends a message that reaches back here.
  const auto events = _fingerEventsList;
  for (const std::shared_ptr<MouseHoverEvent>& event : events) {
    const int finger = event->Finger();
    // With mouse input the pointer stands in for finger 0. The other fingers fall through with
    // present false, so one that still had an object under it sends its exit.
    if (mouse && finger == 0) {
      const engine::Vector3 pointer = engine::Input::MousePosition();
      Check(*event, engine::Input::MousePresent(), {pointer.x, pointer.y});
      continue;
    }
    const gs::Finger* state = library ? &library->GetFinger(finger) : nullptr;
    const bool present = state && state->isDown && !mouse;
    Check(*event, present, state ? state->position : engine::Vector2());
  }
}

void MouseHoverMonitor::Check(MouseHoverEvent& event, bool present,
                              const engine::Vector2& position) {
  engine::SceneObject* picked = nullptr;
  gs::ScreenRaycastHit hit;
  gs::ScreenRaycaster* raycaster = Raycaster.Get();
  // With an absent or inactive ray caster nothing is picked, so a finger that was over an object
  // leaves it at this check rather than keeping it.
  if (present && raycaster && raycaster->IsActiveAndEnabled()) {
    hit = raycaster->Raycast(position);
    if (hit.HasCollider()) {
      _lastRaycast = hit;
      picked = hit.Selection();
    }
  }
  event.position_ = position;
  engine::SceneObject* previous = event.PreviousSelection();
  // Going from A to B sends two messages. The exit goes out while the ray-cast data still
  // describes A; only then is it replaced by the hit on B for the enter. The remembered object is
  // A during both, so a receiver of the enter can still read where the finger came from. It moves
  // on to B after the last message.
  if (picked != previous) {
    if (previous) Send(event, MouseHoverPhase::Exit);
    if (picked) {
      event.raycast_ = hit;
      Send(event, MouseHoverPhase::Enter);
    }
  }
  event.previous_ = engine::Ref<engine::SceneObject>(picked);
}

void MouseHoverMonitor::Send(MouseHoverEvent& event, MouseHoverPhase phase) {
  event.name_ = MessageName;
  event.SetPhase(phase);
  engine::SceneObject* selection = event.Selection();
  _hoverObject = engine::Ref<engine::SceneObject>(selection);
  engine::Debug::Log(Format("---- Finger.Index: {0} _hoverObject:{1}", event.Finger(),
                            selection ? selection->GetName() : std::string("null")));
  gs::GestureLibrary::RaiseFingerEventHook(event);
  // The message carries the event; the carrier lives for this delivery only.
  MouseHoverMessage message(std::static_pointer_cast<MouseHoverEvent>(event.shared_from_this()));
  const engine::MessageArg arg = engine::Ref<engine::Object>(&message);
  if (engine::SceneObject* target = MessageTarget.Get()) {
    target->SendMessage(MessageName, arg, false);
  }
  // When the hovered object is itself the target, it has already had the message and must not get
  // it twice. On an exit the selection is still the object left, so that object hears about it.
  if (SendMessageToSelection && selection && selection != MessageTarget.Get()) {
    selection->SendMessage(MessageName, arg, false);
  }
}

}  // namespace orvessa
