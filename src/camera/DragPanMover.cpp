/*
 * Pans an object by dragging. Gesture events only add up movement; the tick takes the sum, shifts
 * a target position, tells the listeners, keeps the target inside the move area and brings the
 * object's local position to it, eased or at once. Teleporting and flying set the same target from
 * outside a drag.
 */
#include "camera/DragPanMover.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& DragPanMover::StaticType() {
  static const engine::TypeInfo type = [] {
    using M = DragPanMover;
    engine::TypeInfo info("DragPanMover", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<M>(); });
    info.AddField(engine::MakeField("sensitivity", &M::sensitivity))
        .AddField(engine::MakeField("smoothSpeed", &M::smoothSpeed))
        .AddField(engine::MakeField("moveAreaXMax", &M::moveAreaXMax))
        .AddField(engine::MakeField("moveAreaXMin", &M::moveAreaXMin))
        .AddField(engine::MakeField("moveAreaYMax", &M::moveAreaYMax))
        .AddField(engine::MakeField("moveAreaYMin", &M::moveAreaYMin));
    return info;
  }();
  return type;
}

void DragPanMover::OnWake() {
  _cachedTransform = engine::Ref<engine::Transform>(GetTransform());
}

void DragPanMover::OnStart() {
  // The target starts where the object stands; otherwise the first tick would move it without a
  // drag.
  _idealPos = GetTransform()->LocalPosition();
  if (!GetComponent<engine::gestures::DragRecognizer>()) {
    engine::Debug::LogWarning(Format("No drag recognizer found on {0}. Disabling DragPanMover.",
                                     GetSceneObject()->GetName()));
    SetEnabled(false);
  }
}

void DragPanMover::OnDragGesture(engine::gestures::DragGesture& gesture) {
  // Shared ownership keeps the gesture alive until the tick has read its state.
  _dragGesture =
      std::static_pointer_cast<engine::gestures::DragGesture>(gesture.shared_from_this());
  // Summed, because several events may arrive between two ticks.
  _pendingMove += gesture.DeltaMove();
}

void DragPanMover::OnTick() {
  engine::Transform* transform = _cachedTransform.Get();
  if (!transform) return;
  if (_dragGesture) {
    // Taking the sum also clears it, so no movement is counted twice.
    const engine::Vector2 delta = std::exchange(_pendingMove, engine::Vector2());
    if (delta.x != 0.0f || delta.y != 0.0f) {
      const engine::Vector3 move(sensitivity * delta.x, sensitivity * delta.y, 0.0f);
      // The object moves against the drag: with a sensitivity of 0.5, a delta of (10, -4) shifts
      // the target by (-5, 2). Listeners get the move itself, (5, -2), before the area limits are
      // applied.
      _idealPos -= move;
      // False means a listener destroyed this object, so no member may be touched afterwards.
      if (!RaiseMoveXY(move)) return;
    }
    // Checked after the movement is used, so the last delta of an ended drag still counts.
    if (_dragGesture && _dragGesture->State() == engine::gestures::GestureState::Ended) {
      _dragGesture.reset();
    }
  }
  _idealPos = ConstrainToMoveArea(_idealPos);
  if (smoothSpeed > 0.0f) {
    // Limited to 1 so that a long frame lands on the target: 0.1 s at speed 20 would otherwise
    // give 2.
    const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * smoothSpeed);
    transform->SetLocalPosition(engine::Vector3::Lerp(transform->LocalPosition(), _idealPos, t));
  } else {
    transform->SetLocalPosition(_idealPos);
  }
}

engine::Vector3 DragPanMover::ConstrainToMoveArea(const engine::Vector3& point) const {
  engine::Vector3 kept = point;
  // Equal limits leave the axis free. Swapped ones are sorted, since std::clamp requires low ≤
  // high: with min 5 and max -5, 8 becomes 5.
  if (moveAreaXMin != moveAreaXMax) {
    kept.x = std::clamp(kept.x, std::min(moveAreaXMin, moveAreaXMax),
                        std::max(moveAreaXMin, moveAreaXMax));
  }
  if (moveAreaYMin != moveAreaYMax) {
    kept.y = std::clamp(kept.y, std::min(moveAreaYMin, moveAreaYMax),
                        std::max(moveAreaYMin, moveAreaYMax));
  }
  return kept;
}

engine::Vector3 DragPanMover::ConstrainToPanningPlane(const engine::Vector3& point) const {
  const engine::Transform& transform = *GetTransform();
  // Dropping z in the object's own space projects the point onto the plane through the object that
  // its local x and y axes span.
  engine::Vector3 local = transform.InverseTransformPoint(point);
  local.z = 0.0f;
  return transform.TransformPoint(local);
}

void DragPanMover::TeleportTo(const engine::Vector3& point) {
  _idealPos = ConstrainToPanningPlane(point);
  GetTransform()->SetPosition(_idealPos);
}

void DragPanMover::FlyTo(const engine::Vector3& point) {
  // Only the target changes here; OnTick limits it to the move area and does the moving.
  _idealPos = ConstrainToPanningPlane(point);
}

int DragPanMover::AddOnMoveXY(MoveXYHandler handler) {
  // An empty handler is refused with 0, as calling an empty std::function would throw.
  if (!handler) return 0;
  const int id = _nextListenerId++;
  _onMoveXY.push_back({id, std::move(handler)});
  return id;
}

bool DragPanMover::RemoveOnMoveXY(int id) {
  auto found = std::find_if(_onMoveXY.begin(), _onMoveXY.end(),
                            [id](const MoveXYListener& l) { return l.id == id; });
  if (found == _onMoveXY.end()) return false;
  _onMoveXY.erase(found);
  return true;
}

bool DragPanMover::RaiseMoveXY(const engine::Vector3& move) {
  // A copy, so that listeners may add or remove listeners (or destroy the object) meanwhile.
  const std::vector<MoveXYListener> listeners = _onMoveXY;
  // The reference turns empty when the object is destroyed, so it is tested after each call,
  // before the next listener is handed this.
  engine::Ref<DragPanMover> self(this);
  for (const MoveXYListener& listener : listeners) {
    listener.call(this, move.x, move.y, move.z);
    if (!self) return false;
  }
  return true;
}

}  // namespace orvessa
