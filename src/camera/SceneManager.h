#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "camera/IUserHandlerBase.h"
#include "camera/MultiControlSwitch.h"
#include "core/Internal.h"
#include "core/lua/ILuaBehaviourOwner.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/lua/LuaFunction.h"

namespace engine::gestures {
class DragGesture;
class DragRecognizer;
class FingerDownEvent;
class FingerHoverEvent;
class FingerUpEvent;
class Gesture;
class GestureRecognizer;
class PinchGesture;
class PinchRecognizer;
class ScreenRaycaster;
class SwipeGesture;
class SwipeRecognizer;
class TapGesture;
class TapRecognizer;
}  // namespace engine::gestures

namespace orvessa {

class CameraMoveXY;
class LuaBehaviour;
class MultiDragHelper;

// The scene input dispatcher on the scene object "SceneManager", beside the gesture library's
// tap, drag, pinch and swipe recognizers and its screen ray caster (the finger detectors on the
// same object deliver finger downs, ups and hovers). It takes every recognised gesture and
// finger event, routes taps to the fog, the map collider or the scene script, moves the camera
// by drags, pinches and swipes, and offers every gesture to the registered handlers
// (IUserHandlerBase). One MultiControlSwitch per input component lets scripts, camera moves,
// windows and touches over the interface switch scene input off and on. It also relays the
// zoom-level and streamed-view changes to the scene script.
//
// After a pinch, taps, drags, swipes and finger events stay blocked for a while, and after a
// swipe taps do; the blocks count scaled game seconds and are released by delayed invocations
// of the Reset... operations. Scene fields: "mapCollider", "transMapGridRoot", "cameraMain",
// "cameraMove", "_mutilCastMask", "IgnoreLayerMask", "swipScale", "noTapAfterSwipe" and the
// five block times.
//
// Instance() is the dispatcher that woke while no live one existed; it reads none once that
// one is destroyed, and the next dispatcher to wake takes the place. AllInstance() lists every
// live dispatcher in wake order. Main thread only.
class SceneManager : public engine::Behaviour, public ILuaBehaviourOwner {
  ENGINE_COMPONENT(SceneManager)

 public:
  // Subscribers of finger actions: exactly one of the two events is given.
  using FingerActionHander = std::function<void(engine::gestures::FingerDownEvent* down,
                                                engine::gestures::FingerUpEvent* up)>;

  // The live dispatcher, or none.
  static SceneManager* Instance();
  // Every live dispatcher, in wake order.
  ORVESSA_PROPERTY static const std::vector<engine::Ref<SceneManager>>& AllInstance();

  // The delayed-tap filter: on or off, and the frame duration (seconds of scaled game time) from
  // which a frame counts as delayed. The world configuration sets both.
  static inline bool EnableIgnoreDelayTap = true;
  static inline float IgnoreDelayTapTime = 0.09f;

  // --- switches ---

  // Switches every input component with `flag` (the ray caster, tap, drag, pinch, swipe, in
  // that order); switching on resets the gestures of each recognizer that is now fully on.
  // Nothing changes while the gesture library is not running.
  void EnableRecognizer(bool enable, MultiControlFlag flag);
  // The ray caster and the taps with the Single flag.
  void EnableTap(bool enable);
  // The pinches with the Single flag.
  void EnablePinch(bool enable);
  // Every live gesture of the swipe, tap, drag and pinch recognizers forgets its fingers.
  void ClearRecognizer();
  // Keep no state: a warning each; the recovery also resets the gestures of every recognizer
  // whose switch is on.
  void RememberRecognizerState();
  void RecoveryRecognizerState();
  // The pinch is over (onPinch false).
  void ResetPinch();

  // --- handlers ---

  // Queue a handler's registration or removal; the queue is applied at the next tick, the last
  // request first. A handler added twice receives every gesture twice.
  void AddUserHandler(IUserHandlerBase* handler);
  void RemoveUserHandler(IUserHandlerBase* handler);
  // Handlers registered now (a pending request does not count until the next tick).
  ORVESSA_PROPERTY int UserHandlerCount() const { return static_cast<int>(userHandlers.size()); }

  // The finger-action event (scripts read it as the value fingerActionEvent with Add and
  // Remove): subscribers are called at every finger down and up that passes the guards; the add
  // gives the id the removal takes.
  int AddFingerActionEvent(FingerActionHander handler);
  bool RemoveFingerActionEvent(int id);

  // Receiver of map-collider taps, in the map grid root's frame (none clears it).
  void RegisterOnUserTap(std::function<void(const engine::Vector3&)> action);

  // --- locks, multi-hit casts, camera freeze, drag hook ---

  // Fog-pick lock: needLock true sets the bits of fmask, false clears them; while any bit is set
  // taps do not pick fog.
  void SetFogLock(int fmask, bool needLock);
  ORVESSA_PROPERTY int LockTapFog() const { return _lockTapFog; }
  // Multi-hit casts: any bit set makes finger downs and drags collect every hit under the
  // finger (the building manager uses bit 1, the object dragger bit 2).
  ORVESSA_PROPERTY bool EnableMutilCast() const { return _enableMutilCast != 0; }
  void SetMutilCast(int flag, bool actived);

  // While true, drags, pinches and swipes reach the handlers but do not move the camera.
  bool FrezonCamera() const { return frezonCamera; }
  void SetFrezonCamera(bool frozen) { frezonCamera = frozen; }
  // The hook told of every scene drag, or none.
  MultiDragHelper* MultiDragger() const;
  void SetMultiDragger(MultiDragHelper* hook);
  // The map collider's world height (0 without one); writing moves it, keeping x and z.
  float RayInteractHeight() const;
  void SetRayInteractHeight(float height);

  // --- the scene script ---

  // Binds the scene script behaviour of the own scene object (none when it has none) and
  // caches its "OnViewChange" and "OnViewChangeL3".
  void UpdateLuaBehaviour();
  // Binds the given behaviour (none unbinds), caching the same two functions.
  void SetLuaBehaviour(LuaBehaviour* behaviour);
  // The bound scene script behaviour, or none.
  ORVESSA_PROPERTY LuaBehaviour* luaBehaviour() const;
  void ClearLuaBehaviour() override;
  void ReloadLuaBehaviour() override;

  // A zoom-level change: the scene script's "OnLodChanged"(table, oldLv, newLv).
  void OnLodChanged(int oldLv, int newLv);
  // Map streaming's tile change: "OnViewChange"(table, newx, newy, depth) when cached.
  void OnViewPointChanged(int newx, int newy, int depth);
  // Map streaming's third-level view-cell change: "OnViewChangeL3"(table) when cached.
  void OnViewPointChangedC();

  // --- gesture entry points (the recognizers and finger detectors call them) ---

  virtual void OnTap(engine::gestures::TapGesture& gesture);
  virtual void OnDrag(engine::gestures::DragGesture& gesture);
  virtual void OnPinch(engine::gestures::PinchGesture& gesture);
  virtual void OnSwipe(engine::gestures::SwipeGesture& gesture);
  virtual void OnFingerUp(engine::gestures::FingerUpEvent& fingerUp);
  virtual void OnFingerDown(engine::gestures::FingerDownEvent& fingerDown);
  // An info line naming the object the finger was over before.
  void OnFingerHover(engine::gestures::FingerHoverEvent& hover);
  // The hover monitor's message; nothing.
  void OnMouseHover() {}

  // The hooks through which the dispatcher reacts: finger down, map-collider tap, the three
  // drag phases and a swipe move the camera unless it is frozen.
  virtual void OnUserTap_Down() {}
  virtual void OnUserTap(const engine::Vector3& position);
  virtual void OnUserDrag_Started(const engine::Vector2& deltaMove,
                                  const engine::Vector3& worldMovement);
  virtual void OnUserDrag_InProgress(const engine::Vector2& deltaMove,
                                     const engine::Vector3& worldMovement);
  virtual void OnUserDrag_Ended(const engine::Vector2& deltaMove,
                                const engine::Vector3& worldMovement);
  virtual void OnUserSwip(const engine::Vector2& userDeltaMove, float userVelocity,
                          const engine::Vector2& userPosition);

  // The releases of the blocks, run by delayed invocation; each clears only its own flag.
  void ResetNoTapAfterPinch() { noTapAfterPinch = false; }
  void ResetNoDragAfterPinch() { noDragAfterPinch = false; }
  void ResetNoSwipAfterPinch() { noSwipAfterPinch = false; }
  void ResetNoFingerAfterPinch() { noFingerAfterPinch = false; }
  void ResetNoTapAfterSwipe() { noTapAfterSwipe = false; }

  // --- ground projection and diagnostics ---

  // Where the ray from the camera through the screen point meets the ground plane (y = -0.1)
  // in front of the camera; (0, -1, 0) when it does not (or without a camera).
  engine::Vector3 GetGroundPosFromTouch(engine::Camera* camera, const engine::Vector3& screenPos);
  // The first physics hit through the screen point outside IgnoreLayerMask (kept as the pinch
  // hit); (0, -1, 0) without one.
  engine::Vector3 GetGroundPosFromTouch2(engine::Camera* camera, const engine::Vector3& screenPos);
  // The distance between the gesture's first two fingers; 0 with fewer.
  float GetTouchsDelta(const engine::gestures::Gesture& gesture) const;
  // "Null" without a list, "Empty" for an empty one, else "<parent>/<collider>" per hit
  // ("null" for a hit without collider or parent), joined by ",".
  static std::string GetMutilHits(const RaycastHitList* hits);
  // "{left}{right}{middle} {left up}{right up}{middle up} tcn={touches}", True or False each.
  std::string GetMouseStates() const;
  // The gesture library's current touches, joined by ",".
  std::string GetAllTouchs() const;
  // The gesture's finger indices, joined by ",".
  std::string GetGestureTouchs(const engine::gestures::Gesture& gesture) const;
  // The running midpoint of the gesture's fingers (zero without fingers).
  engine::Vector2 GetTouchsCenter(const engine::gestures::Gesture& gesture) const;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  // A registered handler; `owner` keeps the engine object behind it so that a handler whose
  // object was destroyed is recognised and dropped rather than called.
  struct HandlerEntry {
    IUserHandlerBase* handler = nullptr;
    engine::Ref<engine::Object> owner;
    bool owned = false;
    bool Alive() const { return !owned || static_cast<bool>(owner); }
  };
  struct FingerActionEntry {
    int id = 0;
    FingerActionHander handler;
  };

  static HandlerEntry EntryFor(IUserHandlerBase* handler);
  void ApplyPendingHandlers();
  // Calls `call` on every live handler in list order and drops the dead ones afterwards; an
  // exception from one handler is reported and the rest are still called.
  template <class Call>
  void ForEachHandler(const char* operation, Call&& call);
  // Resets the recognizer's gestures when its switch is fully on.
  static void ResetIfOn(const MultiControlSwitch& control,
                        engine::gestures::GestureRecognizer* recognizer);
  void ListenToInput();
  void StopListening();
  void CacheLuaFunctions();
  // Calls a scene-script function by name with the table first; a failure is reported.
  void CallScene(const char* name, const std::vector<lua::Value>& args = {});
  lua::Value VectorArg(const engine::Vector3& value) const;
  bool FingerEventsBlocked() const;
  bool MouseDragAccepted(int phase);
  // Every hit of the ray from the main camera through the screen point on the multi-cast
  // layers, as the physics query returns them.
  RaycastHitList MultiHits(const engine::Vector2& screenPos) const;
  engine::Camera* MainCamera() const;
  // Calls every finger-action subscriber the firing began with; false when one of them
  // destroyed the dispatcher, which the caller must then not touch any more.
  bool RaiseFingerAction(engine::gestures::FingerDownEvent* down,
                         engine::gestures::FingerUpEvent* up);
  // Sets a block and (re-)arms its release.
  void Arm(bool& block, const char* release, float seconds);
  void OnSlideStopped();

  engine::Ref<engine::gestures::DragRecognizer> dragRecognizer;
  engine::Ref<engine::gestures::TapRecognizer> tapRecognizer;
  engine::Ref<engine::gestures::PinchRecognizer> pinchRecognizer;
  engine::Ref<engine::gestures::ScreenRaycaster> screenRaycaster;
  engine::Ref<engine::gestures::SwipeRecognizer> swipeRecognizer;
  MultiControlSwitch screenCtrl;
  MultiControlSwitch tapCtrl;
  MultiControlSwitch dragCtrl;
  MultiControlSwitch pinchCtrl;
  MultiControlSwitch swipeCtrl;
  std::vector<engine::Ref<engine::Behaviour>> recognizers;

  float swipScale = 1.0f;
  bool onPinch = false;
  bool noTapAfterPinch = false;
  bool noDragAfterPinch = false;
  bool noSwipAfterPinch = false;
  bool noFingerAfterPinch = false;
  bool noTapAfterSwipe = true;
  float noTapAfterPinchTime = 0.5f;
  float noDragAfterPinchTime = 0.5f;
  float noSwipAfterPinchTime = 0.5f;
  float noFingerAfterPinchTime = 0.5f;
  float noTapAfterSwipeTime = 0.3f;
  bool frezonCamera = false;
  engine::Vector3 lastDraggingVec;
  engine::Ref<engine::SceneObject> mapCollider;
  engine::Ref<engine::Transform> transMapGridRoot;
  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<CameraMoveXY> cameraMove;
  int IgnoreLayerMask = 0;
  engine::Ref<engine::Camera> slaveCamera;
  engine::Ref<LuaBehaviour> _luaBehaviour;
  lua::LuaFunction luaOnViewChange;
  lua::LuaFunction luaOnViewChange3;
  std::function<void(const engine::Vector3&)> onUserTapAction;
  engine::RaycastHit hitForPinch;
  engine::Ref<MultiDragHelper> multiDragHander;
  std::vector<HandlerEntry> userHandlers;
  std::vector<std::pair<HandlerEntry, bool>> cacheHandlers;
  std::vector<FingerActionEntry> fingerActionEvent;
  int lastFingerActionId = 0;
  int _mutilCastMask = -1;
  int _enableMutilCast = 0;
  std::optional<RaycastHitList> fingerDownHits;
  int _lockTapFog = 0;
  bool _mouseDaggingTest = false;
  std::string _luaFilename;
  bool dispatching_ = false;
  // Listener ids on the recognizers and detectors of the own object.
  std::vector<std::pair<engine::Ref<engine::Component>, int>> listeners_;

  static inline engine::Ref<SceneManager> instance;
  static inline std::vector<engine::Ref<SceneManager>> allInstance;
};

template <class Call>
void SceneManager::ForEachHandler(const char* operation, Call&& call) {
  // The list never changes while a gesture is dispatched: requests wait in the queue, and
  // dead handlers are skipped here and dropped afterwards.
  const bool outer = !dispatching_;
  dispatching_ = true;
  bool dead = false;
  const size_t count = userHandlers.size();
  for (size_t i = 0; i < count; ++i) {
    const HandlerEntry& entry = userHandlers[i];
    if (!entry.Alive()) {
      dead = true;
      continue;
    }
    try {
      call(*entry.handler);
    } catch (const std::exception& error) {
      engine::Debug::LogError(std::string("SceneManager handler ") + operation + ": " +
                              error.what());
    }
  }
  if (outer) {
    dispatching_ = false;
    if (dead) {
      std::erase_if(userHandlers, [](const HandlerEntry& entry) { return !entry.Alive(); });
    }
  }
}

}  // namespace orvessa
