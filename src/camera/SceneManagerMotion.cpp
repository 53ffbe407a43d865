// The scene input dispatcher's drags, pinches and swipes: the camera hooks, the ground
// projection and the blocks that follow a pinch or a swipe.

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/GroundProjection.h"
#include "camera/MultiDragHelper.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "formations/TroopsGuidePath.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics.h"
#include "platform/gestures/Gesture.h"
#include "platform/gestures/GestureLibrary.h"

namespace orvessa {

namespace gs = engine::gestures;

namespace {

// Both ground projections return this point on a miss. If the two ends of a drag step both miss,
// their difference is zero and the camera gets no movement.
const engine::Vector3 kMiss(0.0f, kGroundMissHeight, 0.0f);

engine::Vector3 Screen(const engine::Vector2& point) {
  return {point.x, point.y, 0.0f};
}

}  // namespace

// --- ground projection ---

engine::Vector3 SceneManager::GetGroundPosFromTouch(engine::Camera* camera,
                                                    const engine::Vector3& screenPos) {
  // The shared projection takes a reference, so a missing camera has to be answered here, with the
  // same point as a miss.
  return camera ? GroundPosFromTouch(*camera, screenPos) : kMiss;
}

engine::Vector3 SceneManager::GetGroundPosFromTouch2(engine::Camera* camera,
                                                     const engine::Vector3& screenPos) {
  if (!camera) return kMiss;
  engine::RaycastHit hit;
  // IgnoreLayerMask holds the layers to skip, hence the inversion: a mask of 0 becomes ~0, which
  // tests all layers.
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPos), hit,
                                engine::Physics::kInfinity, ~IgnoreLayerMask)) {
    return kMiss;
  }
  // Stored only on success, so after a miss hitForPinch still holds the last real hit.
  hitForPinch = hit;
  return hit.point;
}

// --- drags ---

bool SceneManager::MouseDragAccepted(int phase) {
  if (!gs::GestureLibrary::IsMouseInput()) return true;
  // The end phase is judged before the button test, because the button may already be up when a
  // mouse drag ends. It passes only if a start was accepted, and clearing the flag makes a second
  // end without a new start fail.
  if (phase == static_cast<int>(gs::GestureState::Ended)) {
    if (!_mouseDaggingTest) return false;
    _mouseDaggingTest = false;
    return true;
  }
  if (!engine::Input::GetMouseButton(0)) return false;
  if (phase == static_cast<int>(gs::GestureState::Started)) _mouseDaggingTest = true;
  return true;
}

void SceneManager::OnDrag(gs::DragGesture& gesture) {
  const int phase = gesture.Phase();
  // The mouse test stays last because it changes _mouseDaggingTest; a drag refused for a pinch
  // leaves that flag as it was.
  if (onPinch || noDragAfterPinch || !MouseDragAccepted(phase)) return;

  engine::Camera* camera = MainCamera();
  const engine::Vector3 hitPosition = GetGroundPosFromTouch(camera, Screen(gesture.Position()));
  // Rebuilds where the finger was before this step: position (300, 200) with a move of (10, 0)
  // projects (290, 200). Both points are projected before the camera moves, so their difference
  // comes from the finger alone.
  const engine::Vector3 previous =
      GetGroundPosFromTouch(camera, Screen(gesture.Position() - gesture.DeltaMove()));

  if (MultiDragHelper* hook = multiDragHander.Get()) {
    const int finger = gesture.Fingers().empty() ? -1 : gesture.Fingers().front().index;
    static const std::string kNoTip;
    hook->OnDragInScene(phase, hitPosition, finger, kNoTip);
  }

  // The hits under the finger: at the start those of the finger down, later fresh ones.
  std::optional<RaycastHitList> fresh;
  // Stays null when multi-hit casts are off or no finger-down hits are stored, so handlers must
  // accept null. Later phases point into a local list that dies when this call returns.
  const RaycastHitList* mutilHits = nullptr;
  if (_enableMutilCast != 0) {
    if (phase == static_cast<int>(gs::GestureState::Started)) {
      mutilHits = fingerDownHits ? &*fingerDownHits : nullptr;
    } else {
      fresh = MultiHits(gesture.Position());
      mutilHits = &*fresh;
    }
  }

  const engine::Vector2& movement = gesture.DeltaMove();
  switch (static_cast<gs::GestureState>(phase)) {
    case gs::GestureState::Started:
      // The start carries no movement. The pre-start handlers run before the camera hook, so one
      // that freezes the camera here also suppresses the camera's start.
      lastDraggingVec = engine::Vector3();
      ForEachHandler("OnPreDragStart", [&](IUserHandlerBase& handler) {
        handler.OnPreDragStart(hitPosition, mutilHits);
      });
      OnUserDrag_Started(movement, lastDraggingVec);
      ForEachHandler("OnDragStart", [&](IUserHandlerBase& handler) {
        handler.OnDragStart(hitPosition, mutilHits);
      });
      break;
    case gs::GestureState::InProgress:
      // Ground under the finger now minus ground before: from x = 10 to x = 12 gives +2, which the
      // hook negates to -2 so that the ground follows the finger.
      lastDraggingVec = hitPosition - previous;
      OnUserDrag_InProgress(movement, lastDraggingVec);
      ForEachHandler("OnDragInProgress", [&](IUserHandlerBase& handler) {
        handler.OnDragInProgress(hitPosition, mutilHits);
      });
      break;
    case gs::GestureState::Ended:
      lastDraggingVec = hitPosition - previous;
      OnUserDrag_Ended(movement, lastDraggingVec);
      ForEachHandler("OnDragEnd",
                     [&](IUserHandlerBase& handler) { handler.OnDragEnd(hitPosition, mutilHits); });
      break;
    default:
      break;
  }
}

void SceneManager::OnUserDrag_Started(const engine::Vector2& /*deltaMove*/,
                                      const engine::Vector3& worldMovement) {
  if (frezonCamera) return;
  if (CameraMoveXY* mover = cameraMove.Get()) {
    mover->UpdateMovement(-worldMovement, CameraMoveXY::CameraMovePhase::Start);
  }
}

void SceneManager::OnUserDrag_InProgress(const engine::Vector2& /*deltaMove*/,
                                         const engine::Vector3& worldMovement) {
  if (frezonCamera) return;
  if (CameraMoveXY* mover = cameraMove.Get()) {
    mover->UpdateMovement(-worldMovement, CameraMoveXY::CameraMovePhase::Move);
  }
}

void SceneManager::OnUserDrag_Ended(const engine::Vector2& /*deltaMove*/,
                                    const engine::Vector3& /*worldMovement*/) {
  if (frezonCamera) return;
  if (CameraMoveXY* mover = cameraMove.Get()) {
    // Passes zero, so the last drag step is reported to the handlers but not added to the camera.
    mover->UpdateMovement(engine::Vector3(), CameraMoveXY::CameraMovePhase::End);
  }
}

// --- pinches ---

void SceneManager::Arm(bool& block, const char* release, float seconds) {
  block = true;
  // Without the cancel, a release armed earlier would lift the block too soon. With 0.5 seconds,
  // arming at 0 and again at 0.3 releases at 0.8, not 0.5. The name must be the operation that
  // clears this same flag.
  CancelInvoke(release);
  Invoke(release, seconds);
}

void SceneManager::OnPinch(gs::PinchGesture& gesture) {
  // Without the scripts' zoom table a pinch has nothing to zoom by.
  if (!SightManager::IsInitDefine()) return;
  const int phase = gesture.Phase();
  // Holds off drags and swipes until the end phase, after which the timed blocks armed below take
  // over.
  onPinch = phase != static_cast<int>(gs::GestureState::Ended);
  // A frozen camera skips only the zoom; handlers are still told and the blocks still armed.
  if (!frezonCamera) {
    if (CameraManager* rig = CameraManager::Instance()) {
      rig->HandlePinch(GetTouchsDelta(gesture), gesture.Position(), gesture.Gap(),
                       phase == static_cast<int>(gs::GestureState::Started));
    }
  }
  const float delta = gesture.Delta();
  const engine::Vector3 tapPos = Screen(gesture.Position());
  ForEachHandler("OnPinch",
                 [&](IUserHandlerBase& handler) { handler.OnPinch(delta, tapPos, phase); });
  // Armed on each pinch event, so the waits count from the last one.
  Arm(noDragAfterPinch, "ResetNoDragAfterPinch", noDragAfterPinchTime);
  Arm(noSwipAfterPinch, "ResetNoSwipAfterPinch", noSwipAfterPinchTime);
  Arm(noTapAfterPinch, "ResetNoTapAfterPinch", noTapAfterPinchTime);
  Arm(noFingerAfterPinch, "ResetNoFingerAfterPinch", noFingerAfterPinchTime);
}

// --- swipes ---

void SceneManager::OnSwipe(gs::SwipeGesture& gesture) {
  if (onPinch || noSwipAfterPinch || frezonCamera) return;
  if (TroopsGuidePath::B_TROOP_DOWN) {
    // The march drag had this touch.
    TroopsGuidePath::B_TROOP_DOWN = false;
    return;
  }
  noTapAfterSwipe = true;
  OnUserSwip(gesture.Move(), gesture.Velocity(), gesture.Position());
}

void SceneManager::OnUserSwip(const engine::Vector2& userDeltaMove, float userVelocity,
                              const engine::Vector2& userPosition) {
  if (userDeltaMove.Magnitude() < 0.1f) return;
  engine::Camera* camera = MainCamera();
  CameraMoveXY* mover = cameraMove.Get();
  if (!camera || !mover) return;
  // Casts like GetGroundPosFromTouch2, but a miss gives the zero vector and hitForPinch is left
  // alone.
  auto groundHit = [&](const engine::Vector2& screen) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Screen(screen)), hit,
                                  engine::Physics::kInfinity, ~IgnoreLayerMask)) {
      return engine::Vector3();
    }
    return hit.point;
  };
  const engine::Vector3 from = groundHit(userPosition - userDeltaMove);
  const engine::Vector3 to = groundHit(userPosition);
  // The ground points supply only the direction; the speed is the swipe's velocity times
  // swipScale. With scale 1, velocity 500 and direction (1, 0, 0), the slide is (-500, 0, 0),
  // opposite to the finger.
  mover->UpdateSlide(-(swipScale * userVelocity) * (to - from).Normalized());
}

void SceneManager::OnSlideStopped() {
  // Only a stop that finds no slide running releases the post-swipe block, and only then does
  // the release restart.
  CameraMoveXY* mover = cameraMove.Get();
  if (mover && mover->IsSliding() && noTapAfterSwipe) {
    CancelInvoke("ResetNoTapAfterSwipe");
    Invoke("ResetNoTapAfterSwipe", noTapAfterSwipeTime);
  }
}

}  // namespace orvessa
