#pragma once

#include <functional>

#include "camera/IUserHandlerBase.h"
#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// Follows the single primary touch (the left mouse button, or touch 0 on a touch screen) to
// tell whether it began over the interface. A touch that begins over an interface element
// while freezing is on switches scene input off (SceneManager, flag All) until it ends, so a
// finger that starts on a window and slides onto the map never drags the camera; a touch that
// begins elsewhere runs the drag-start-outside callback (a pop-up window installs one).
//
// The touch only counts as moving once it has left the square of MoveThreshold pixels around
// where it went down; from then on every changed pixel becomes the last position. Frames with
// more than one touch are skipped, and points outside the screen are ignored. TouchInputSupport
// owns one and ticks it once a frame. Main thread only.
class FingerDownOnUIDetector {
 public:
  static constexpr int MoveThreshold = 10;

  using DragStartOutUIAction = std::function<void()>;
  // Holds for an interface object that should not count as interface.
  using IgnoreTouchOnUIChek = std::function<bool(engine::SceneObject* object)>;

  // Back to idle: a followed touch is dropped, and scene input switched off by it comes back.
  void InitTouchDetect();
  // Follows this frame's primary touch.
  void UpdateTouchDetect();
  void SetIgnoreTouchOnUIChek(IgnoreTouchOnUIChek predicate);
  // None removes the callback.
  void SetDragStartOutUI(DragStartOutUIAction action);

  // Freezing on: a touch that begins over the interface switches scene input off.
  bool EnableFrezonCamera() const { return enableFrezonCamera_; }
  void SetEnableFrezonCamera(bool enable) { enableFrezonCamera_ = enable; }

  // Whether the pointer is over the interface now: a selected interface object counts as over
  // it until the selection is cleared; otherwise a drawn element under the pointer does, unless
  // the topmost one is an object the ignore predicate accepts. False without an event system.
  bool IsTouchedUI() const;

  // The primary touch went down this frame, is down, went up this frame.
  static bool GetTouchDown();
  static bool GetTouching();
  static bool GetTouchUp();

  // Nothing.
  void OnPreDragStart(const engine::Vector3& point, const RaycastHitList* hits);

  // The touch state, read-only: followed, moving, its last whole-pixel position, and whether
  // this detector holds scene input off.
  ORVESSA_PROPERTY bool isTouching() const { return isTouching_; }
  ORVESSA_PROPERTY bool isMoving() const { return isMoving_; }
  ORVESSA_PROPERTY int lastTouchX() const { return lastTouchX_; }
  ORVESSA_PROPERTY int lastTouchY() const { return lastTouchY_; }
  ORVESSA_PROPERTY bool frezonCamera() const { return frezonCamera_; }

  // The current touch began over the interface.
  bool isTouchDownOverUI = false;

 private:
  // Where the primary touch is: the mouse while its left button acts, else touch 0.
  static engine::Vector2 PointerPosition();
  static bool OnScreen(int x, int y);
  void BeginTouch(int x, int y);
  void EndTouch();

  bool isTouching_ = false;
  bool isMoving_ = false;
  int lastTouchX_ = 0;
  int lastTouchY_ = 0;
  bool frezonCamera_ = false;
  DragStartOutUIAction dragStartOutUIAction_;
  IgnoreTouchOnUIChek ignoreTouchOnUIChek_;
  bool enableFrezonCamera_ = false;
};

}  // namespace orvessa
