// The scene input dispatcher's taps, finger events and input diagnostics.

#include <string>

#include "battle/DungeonMgr.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/settings/AppDefine.h"
#include "marches/TroopsMgr.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/gestures/Gesture.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/TapRecognizer.h"

namespace orvessa {

namespace gs = engine::gestures;

namespace {

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// The diagnostic text of a tap: when it began and how long the frames were, where it is, and
// how far the fingers are from where it began against the tap tolerance (both squared).
std::string TapDiagnostic(const gs::TapGesture& gesture, const gs::TapRecognizer* recognizer) {
  engine::Vector2 average;
  const auto& fingers = gesture.Fingers();
  for (const gs::GestureFinger& finger : fingers) average = average + finger.position;
  // With no fingers the division is skipped, since dividing by a count of zero would put
  // non-finite numbers in the text.
  if (!fingers.empty()) average = average / static_cast<float>(fingers.size());
  // Distance is kept squared so that it compares directly with the recognizer's squared tolerance:
  // fingers 3 right of and 4 above the start give cur:25, which is 5 units of movement.
  const float moved = (average - gesture.StartPosition()).SqrMagnitude();
  // Without a recognizer the text shows max:0, which then means that no tolerance was available.
  const float tolerance = recognizer ? recognizer->MoveToleranceSquared() : 0.0f;
  std::string text = Format(" start:{0}s", gesture.StartTime());
  text += Format(" elapsed:{0}s", gesture.ElapsedTime());
  text += Format(" delta1:{0}s", gesture.StartFrameDuration());
  text += Format(" delta2:{0}s", engine::Time::DeltaTime());
  text += Format(" f:{0}|{1}", gesture.StartFrame(), engine::Time::FrameCount());
  text += "\n";
  text += Format("pos:{0},{1}", gesture.Position().x, gesture.Position().y);
  text += Format(" start:{0},{1}", gesture.StartPosition().x, gesture.StartPosition().y);
  text += Format(" taps:{0}", gesture.TapCount());
  text += Format(" max:{0},cur:{1}", tolerance, moved);
  return text;
}

}  // namespace

// Shared guard of OnFingerDown and OnFingerUp. Besides the guide's ban it covers a pinch under way
// and, through noFingerAfterPinch, the time after one. OnTap does not use it, because taps have
// their own flags.
bool SceneManager::FingerEventsBlocked() const {
  return DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE || onPinch || noFingerAfterPinch;
}

// Runs a tap through the guards, then the long-frame filter, then the pick of a target, and ends
// with the registered handlers. Each early return drops the tap for everybody, so a check moved
// further down would let the scripts see taps that the handlers never get.
void SceneManager::OnTap(gs::TapGesture& gesture) {
  if (DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE) return;
  // With mouse input only the left button's release taps; the other buttons emulate a pinch.
  if (gs::GestureLibrary::IsMouseInput() && !engine::Input::GetMouseButtonUp(0)) return;
  if (onPinch || noTapAfterPinch || noTapAfterSwipe) return;

  // Reported before the long-frame filter, so a tap dropped by it still leaves its timings in the
  // log.
  if (AppDefine::UILog > 1) {
    const std::string text = TapDiagnostic(gesture, tapRecognizer.Get());
    KEGUITools::EmitEvent("EVT.Test.ChatMsg", lua::Value(text));
    engine::Debug::LogWarning("-- " + text);
  }

  // A tap that completes within a few frames of a long frame was most likely held back by the
  // hitch rather than meant: it is dropped.
  if (EnableIgnoreDelayTap && engine::Time::FrameCount() - gesture.StartFrame() <= 4 &&
      (engine::Time::DeltaTime() >= IgnoreDelayTapTime ||
       gesture.StartFrameDuration() >= IgnoreDelayTapTime)) {
    // A tap begun in frame 100 and completed in frame 103 is 3 frames old, so it ends here if its
    // first or its current frame lasted at least IgnoreDelayTapTime. Completed in frame 105 it is
    // 5 frames old and passes, however long those frames were.
    engine::Debug::LogWarning("-- igore\n");
    return;
  }

  const gs::ScreenRaycastHit& hit = gesture.Raycast();
  // A tap that met no collider stops here, even before the fog test, so neither scripts nor
  // handlers hear of it.
  if (!hit.HasCollider()) return;
  const engine::Vector3 hitPosition = hit.point;
  engine::SceneObject* hitedObject = hit.Selection();

  bool fogPicked = false;
  // Any non-zero lock skips the fog test. When the fog does take the tap, its object replaces the
  // one hit and the scene script calls below are skipped, but the handlers still run, with the
  // collider's hit point and the fog object.
  if (_lockTapFog == 0) {
    if (FogMgr* fog = FogMgr::Instance()) {
      const engine::Vector3 screen(gesture.Position().x, gesture.Position().y, 0.0f);
      if (fog->ClickFog2(MainCamera(), screen)) {
        hitedObject = fog->GetSceneObject();
        fogPicked = true;
      }
    }
  }
  if (!fogPicked) {
    if (hitedObject && hitedObject == mapCollider.Get()) {
      engine::Transform* grid = transMapGridRoot.Get();
      // The user-tap action gets the point in the grid root's local space, while the script call
      // after it gets the world point. Without a grid root both get the world point.
      OnUserTap(grid ? grid->InverseTransformPoint(hitPosition) : hitPosition);
      CallScene("OnTapMapCollider", {VectorArg(hitPosition)});
      // Handlers recognise a tap on the bare map by its null object together with a valid hit
      // position.
      hitedObject = nullptr;
    } else if (_luaBehaviour) {
      CallScene("OnTap", {lua::Value(static_cast<engine::Object*>(hitedObject))});
    } else {
      engine::Debug::Log("OnTap Undefine:" + KEGUITools::GetHierarchy(hitedObject));
    }
  }

  // A handler may destroy the object: each call gets it through its handle.
  const engine::Ref<engine::SceneObject> target(hitedObject);
  ForEachHandler("OnTap",
                 [&](IUserHandlerBase& handler) { handler.OnTap(hitPosition, target.Get()); });
}

void SceneManager::OnUserTap(const engine::Vector3& position) {
  if (onUserTapAction) onUserTapAction(position);
}

void SceneManager::OnFingerDown(gs::FingerDownEvent& fingerDown) {
  if (FingerEventsBlocked()) return;
  // The mask is non-zero while at least one user, such as the object dragger with its bit 2, wants
  // every collider under the finger. The hits are stored because later steps of the gesture need
  // those of the finger down.
  if (_enableMutilCast != 0) fingerDownHits = MultiHits(fingerDown.Position());
  if (CameraMoveXY* mover = cameraMove.Get()) mover->StopSlide();
  OnUserTap_Down();
  // Stopping the slide and OnUserTap_Down come first because they must happen without listeners
  // too. The script calls below depend on at least one finger action being registered.
  if (fingerActionEvent.empty()) return;
  if (!RaiseFingerAction(&fingerDown, nullptr)) return;
  if (TroopsMgr::IsInit()) {
    // The lookup runs only once the troops manager is initialised; a record found gives the script
    // the element's id and type with the point hit.
    if (auto record = TroopsMgr::Instance()->CheckBuild(fingerDown)) {
      CallScene("OnFingerDown", {lua::Value(record->elemID), lua::Value(record->elemType),
                                 VectorArg(fingerDown.Raycast().point)});
    }
  }
  CallScene("OnFingerDownNothing");
}

void SceneManager::OnFingerUp(gs::FingerUpEvent& fingerUp) {
  if (FingerEventsBlocked()) return;
  // Cleared ahead of the listener check, so that the hits of this touch are dropped even when
  // nobody listens to finger actions.
  fingerDownHits.reset();
  if (fingerActionEvent.empty()) return;
  if (!RaiseFingerAction(nullptr, &fingerUp)) return;
  CallScene("OnFingerUp");
}

void SceneManager::OnFingerHover(gs::FingerHoverEvent& hover) {
  const engine::SceneObject* previous = hover.PreviousSelection();
  const std::string name = previous ? previous->GetName() : "null";
  if (hover.Phase() == gs::FingerHoverPhase::Enter) {
    engine::Debug::Log(Format("FingerHover Enter.. {0}", name));
  } else {
    engine::Debug::Log(Format("FingerHover Hover.. {0}", name));
  }
}

// Collects the colliders along the ray through a screen point, at unlimited distance, filtered by
// _mutilCastMask. Without a main camera the list is empty rather than absent, so GetMutilHits
// prints "Empty" for it.
RaycastHitList SceneManager::MultiHits(const engine::Vector2& screenPos) const {
  engine::Camera* camera = MainCamera();
  if (!camera) return {};
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPos.x, screenPos.y, 0.0f));
  return engine::Physics::RaycastAll(ray, engine::Physics::kInfinity, _mutilCastMask);
}

// --- diagnostics ---

std::string SceneManager::GetMutilHits(const RaycastHitList* hits) {
  if (!hits) return "Null";
  if (hits->empty()) return "Empty";
  std::string text;
  for (const engine::RaycastHit& hit : *hits) {
    if (!text.empty()) text += ",";
    if (!hit.collider) {
      text += "null";
      continue;
    }
    // Each hit reads parent/collider, which tells apart colliders of the same name: a collider Box
    // under Tower gives "Tower/Box", and one without a parent gives "null/Box".
    engine::Transform* parent = hit.collider->GetTransform()->GetParent();
    text += (parent ? parent->GetName() : std::string("null")) + "/" + hit.collider->GetName();
  }
  return text;
}

std::string SceneManager::GetMouseStates() const {
  using engine::Input;
  // Held buttons come first, then those released in this frame, each in the order 0, 1, 2. With
  // only the left button held and no touch the text is "TrueFalseFalse FalseFalseFalse tcn=0".
  return Format("{0}{1}{2} {3}{4}{5} tcn={6}", TrueFalse(Input::GetMouseButton(0)),
                TrueFalse(Input::GetMouseButton(1)), TrueFalse(Input::GetMouseButton(2)),
                TrueFalse(Input::GetMouseButtonUp(0)), TrueFalse(Input::GetMouseButtonUp(1)),
                TrueFalse(Input::GetMouseButtonUp(2)), Input::TouchCount());
}

std::string SceneManager::GetAllTouchs() const {
  gs::GestureLibrary* library = gs::GestureLibrary::Instance();
  // No gesture library and no touching finger both give an empty text.
  if (!library) return "";
  std::string text;
  for (int index : library->TouchingFingers()) {
    if (!text.empty()) text += ",";
    text += std::to_string(index);
  }
  return text;
}

std::string SceneManager::GetGestureTouchs(const gs::Gesture& gesture) const {
  std::string text;
  for (const gs::GestureFinger& finger : gesture.Fingers()) {
    if (!text.empty()) text += ",";
    text += std::to_string(finger.index);
  }
  return text;
}

engine::Vector2 SceneManager::GetTouchsCenter(const gs::Gesture& gesture) const {
  const auto& fingers = gesture.Fingers();
  if (fingers.empty()) return {};
  engine::Vector2 center = fingers.front().position;
  for (size_t i = 1; i < fingers.size(); ++i) center = (center + fingers[i].position) * 0.5f;
  return center;
}

float SceneManager::GetTouchsDelta(const gs::Gesture& gesture) const {
  const auto& fingers = gesture.Fingers();
  // Only the first two fingers count: at (0,0) and (3,4) they give 5. With fewer than two there is
  // no distance, and 0 stands for that.
  if (fingers.size() < 2) return 0.0f;
  return (fingers[0].position - fingers[1].position).Magnitude();
}

}  // namespace orvessa
