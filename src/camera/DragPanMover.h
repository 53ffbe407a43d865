#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/Gesture.h"

namespace orvessa {

// Pans its object with the drags of the drag recognizer on the same object: each frame's drag
// movement, times `sensitivity`, moves the wanted local position the other way, kept in the
// move area, and the object glides there at `smoothSpeed`. Without a drag recognizer it
// switches itself off. Main thread only.
class DragPanMover : public engine::Behaviour, public engine::gestures::DragGestureHandler {
  ENGINE_COMPONENT(DragPanMover)

 public:
  // (sender, movement x, y, z) after every moving frame of a drag.
  using MoveXYHandler = std::function<void(DragPanMover*, float, float, float)>;

  float sensitivity = 3.0f;
  float smoothSpeed = 10.0f;
  float moveAreaXMax = 1000.0f;
  float moveAreaXMin = -1000.0f;
  float moveAreaYMax = 2000.0f;
  float moveAreaYMin = -500.0f;

  // The local position the object glides to.
  ORVESSA_PROPERTY const engine::Vector3& IdealPos() const { return _idealPos; }
  // The drag being followed, or none.
  ORVESSA_PROPERTY std::shared_ptr<engine::gestures::DragGesture> HeldGesture() const {
    return _dragGesture;
  }

  // The OnMoveXY event (scripts read it as a value with Add and Remove): a listener is called
  // after every moving frame; the id removes it again (0 and nothing added for an empty
  // handler). Listeners hear a firing in the order they were added, each as the firing began;
  // one that destroys the mover ends the firing.
  int AddOnMoveXY(MoveXYHandler handler);
  bool RemoveOnMoveXY(int id);

  // The point moved into the object's local plane z = 0, back in world space.
  engine::Vector3 ConstrainToPanningPlane(const engine::Vector3& point) const;
  // x and y kept inside the move area, each axis only when its two bounds differ.
  engine::Vector3 ConstrainToMoveArea(const engine::Vector3& point) const;
  // The wanted position becomes the constrained point and the object is put there at once.
  void TeleportTo(const engine::Vector3& point);
  // The wanted position becomes the constrained point; the object glides there.
  void FlyTo(const engine::Vector3& point);

  // From the drag recognizer on this object.
  void OnDragGesture(engine::gestures::DragGesture& gesture) override;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;

 private:
  struct MoveXYListener {
    int id;
    MoveXYHandler call;
  };
  // Calls the listeners; false when one of them destroyed the mover, which the caller must then
  // not touch any more.
  bool RaiseMoveXY(const engine::Vector3& move);

  engine::Ref<engine::Transform> _cachedTransform;
  engine::Vector3 _idealPos;
  std::shared_ptr<engine::gestures::DragGesture> _dragGesture;
  // Drag movement delivered since the last tick (screen units).
  engine::Vector2 _pendingMove;
  std::vector<MoveXYListener> _onMoveXY;
  int _nextListenerId = 1;
};

}  // namespace orvessa
