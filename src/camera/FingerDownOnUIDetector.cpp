/*
 * Turns the polled mouse and touch state into one followed touch and decides, at the moment it
 * goes down, whether it belongs to the interface. UpdateTouchDetect tests down, held and up in
 * that order, and BeginTouch and EndTouch do the state changes. BeginTouch either switches scene
 * input off or runs the outside callback, and EndTouch undoes the switch. The frezonCamera_ flag
 * ties the two together: it records that this detector turned input off and so owes turning it on
 * again.
 */
#include "camera/FingerDownOnUIDetector.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Touch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace orvessa {

namespace {

using engine::Input;
using engine::TouchPhase;

// Empty when there is no touch. An empty optional compares unequal to every phase, so the callers
// need no separate check.
std::optional<TouchPhase> FirstTouchPhase() {
  if (Input::TouchCount() < 1) return std::nullopt;
  const std::optional<engine::Touch> touch = Input::GetTouch(0);
  if (!touch) return std::nullopt;
  return touch->phase;
}

// Does nothing when no SceneManager exists.
void SwitchSceneInput(bool enable) {
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    dispatcher->EnableRecognizer(enable, MultiControlFlag::All);
  }
}

}  // namespace

void FingerDownOnUIDetector::InitTouchDetect() {
  // A freeze still held counts too, so that a reset cannot leave scene input off.
  if (isTouching_ || frezonCamera_) EndTouch();
  isMoving_ = false;
  lastTouchX_ = 0;
  lastTouchY_ = 0;
}

void FingerDownOnUIDetector::UpdateTouchDetect() {
  // A second finger is never followed: the whole frame is left alone.
  if (Input::TouchCount() > 1) return;
  // Down is tested before held because a touch in its Began phase satisfies both tests.
  if (GetTouchDown()) {
    const engine::Vector2 position = PointerPosition();
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(position.y);
    // A touch already followed is not started again, so its start position and its interface
    // verdict stay as they were.
    if (isTouching_ || !OnScreen(x, y)) return;
    BeginTouch(x, y);
  } else if (GetTouching()) {
    // Only the followed touch moves: one that went down off the screen stays unfollowed.
    if (!isTouching_) return;
    const engine::Vector2 position = PointerPosition();
    const int x = static_cast<int>(position.x);
    const int y = static_cast<int>(position.y);
    if (!OnScreen(x, y)) return;
    if (x == lastTouchX_ && y == lastTouchY_) return;
    // Until the touch moves, the last position is still the point where it went down. With a start
    // at (100, 100), a pointer at (110, 95) is ignored, while (111, 100) starts the movement.
    // After that a change of one pixel is enough.
    if (!isMoving_ && std::abs(x - lastTouchX_) <= MoveThreshold &&
        std::abs(y - lastTouchY_) <= MoveThreshold) {
      return;
    }
    lastTouchX_ = x;
    lastTouchY_ = y;
    isMoving_ = true;
  } else if (GetTouchUp()) {
    if (isTouching_) EndTouch();
  }
}

void FingerDownOnUIDetector::SetIgnoreTouchOnUIChek(IgnoreTouchOnUIChek predicate) {
  ignoreTouchOnUIChek_ = std::move(predicate);
}

void FingerDownOnUIDetector::SetDragStartOutUI(DragStartOutUIAction action) {
  dragStartOutUIAction_ = std::move(action);
}

bool FingerDownOnUIDetector::IsTouchedUI() const {
  if (!engine::ui::EventSystem::Current()) return false;
  // A selected button or input field keeps every touch on the interface until it is cleared.
  if (engine::SceneObject* selected =
          engine::ui::EventSystem::Current()->GetCurrentSelectedGameObject();
      selected && selected->GetComponentInParent<engine::ui::Canvas>()) {
    return true;
  }
  const std::vector<engine::ui::Graphic*> results =
      engine::ui::EventSystem::RaycastAll(PointerPosition());
  // Only the front hit is offered to the predicate. When it accepts that object the answer is
  // false, even if other elements lie beneath it.
  if (!results.empty() && ignoreTouchOnUIChek_ &&
      ignoreTouchOnUIChek_(results.front()->GetSceneObject())) {
    return false;
  }
  for (const engine::ui::Graphic* result : results) {
    if (result->GetSceneObject()->GetComponent<engine::ui::Graphic>()) return true;
  }
  return false;
}

bool FingerDownOnUIDetector::GetTouchDown() {
  if (Input::GetMouseButtonDown(0)) return true;
  return FirstTouchPhase() == TouchPhase::Began;
}

bool FingerDownOnUIDetector::GetTouching() {
  if (Input::GetMouseButton(0)) return true;
  const std::optional<TouchPhase> phase = FirstTouchPhase();
  return phase == TouchPhase::Began || phase == TouchPhase::Moved ||
         phase == TouchPhase::Stationary;
}

bool FingerDownOnUIDetector::GetTouchUp() {
  if (Input::GetMouseButtonUp(0)) return true;
  // Touch 0 ends the followed touch only when it is the sole touch; the mouse test above has no
  // such condition.
  if (Input::TouchCount() != 1) return false;
  const std::optional<TouchPhase> phase = FirstTouchPhase();
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void FingerDownOnUIDetector::OnPreDragStart(const engine::Vector3& /*point*/,
                                            const RaycastHitList* /*hits*/) {}

engine::Vector2 FingerDownOnUIDetector::PointerPosition() {
  // The release frame counts as mouse action too, so the position on button up still comes from
  // the mouse and not from a touch.
  const bool mouseActs =
      Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
  if (!mouseActs && Input::TouchCount() > 0) {
    if (const std::optional<engine::Touch> touch = Input::GetTouch(0)) return touch->position;
  }
  const engine::Vector3 mouse = Input::MousePosition();
  return {mouse.x, mouse.y};
}

bool FingerDownOnUIDetector::OnScreen(int x, int y) {
  // Both edges are included: on a screen 1920 wide, x = 0 and x = 1920 are both on it.
  return x >= 0 && x <= engine::Screen::Width() && y >= 0 && y <= engine::Screen::Height();
}

void FingerDownOnUIDetector::BeginTouch(int x, int y) {
  lastTouchX_ = x;
  lastTouchY_ = y;
  // Set before the callback below runs, so a callback that reads the detector or resets it sees
  // the touch as followed.
  isTouching_ = true;
  if (IsTouchedUI()) {
    isTouchDownOverUI = true;
    // Freezing is looked at only here, so turning it on during a touch does not freeze that touch.
    if (enableFrezonCamera_) {
      SwitchSceneInput(false);
      frezonCamera_ = true;
    }
    return;
  }
  isTouchDownOverUI = false;
  // A copy: the callback may replace or remove itself.
  if (const DragStartOutUIAction action = dragStartOutUIAction_) action();
}

void FingerDownOnUIDetector::EndTouch() {
  isTouching_ = false;
  isTouchDownOverUI = false;
  // Tests the freeze actually made, not the enableFrezonCamera_ setting. Turning the setting off
  // in the middle of a touch therefore still gives scene input back.
  if (frezonCamera_) {
    frezonCamera_ = false;
    SwitchSceneInput(true);
  }
  isMoving_ = false;
}

}  // namespace orvessa
