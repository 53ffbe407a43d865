/*
 * Connects gesture input, the registered handlers and the scene script for one scene object.
 * OnWake finds the recognizers, gives each a switch and subscribes to them, OnStart turns them on,
 * OnTick applies queued handler changes and OnDestroy takes the subscriptions back. Callers hold
 * input off through flags on the switches, and a recognizer is reset only when no flag holds it
 * any more. View changes reach the script through functions cached when its behaviour is set, so a
 * reloaded script has to be set again.
 */
#include "camera/SceneManager.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/MultiDragHelper.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/bindings/MathTables.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/FingerDetectors.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"

namespace orvessa {

namespace gs = engine::gestures;

const engine::TypeInfo& SceneManager::StaticType() {
  static const engine::TypeInfo type = [] {
    using engine::MakeField;
    using S = SceneManager;
    engine::TypeInfo info("SceneManager", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SceneManager>(); });
    // The strings are the names that scene data and messages use, so they are a contract apart
    // from the C++ names. AddMessage makes the reset methods reachable by name.
    info.AddField(MakeField("swipScale", &S::swipScale))
        .AddField(MakeField("noTapAfterSwipe", &S::noTapAfterSwipe))
        .AddField(MakeField("noTapAfterPinchTime", &S::noTapAfterPinchTime))
        .AddField(MakeField("noDragAfterPinchTime", &S::noDragAfterPinchTime))
        .AddField(MakeField("noSwipAfterPinchTime", &S::noSwipAfterPinchTime))
        .AddField(MakeField("noFingerAfterPinchTime", &S::noFingerAfterPinchTime))
        .AddField(MakeField("noTapAfterSwipeTime", &S::noTapAfterSwipeTime))
        .AddField(MakeField("mapCollider", &S::mapCollider))
        .AddField(MakeField("transMapGridRoot", &S::transMapGridRoot))
        .AddField(MakeField("cameraMain", &S::cameraMain))
        .AddField(MakeField("cameraMove", &S::cameraMove))
        .AddField(MakeField("IgnoreLayerMask", &S::IgnoreLayerMask))
        .AddField(MakeField("_mutilCastMask", &S::_mutilCastMask))
        .AddMessage("ResetNoTapAfterPinch", &S::ResetNoTapAfterPinch)
        .AddMessage("ResetNoDragAfterPinch", &S::ResetNoDragAfterPinch)
        .AddMessage("ResetNoSwipAfterPinch", &S::ResetNoSwipAfterPinch)
        .AddMessage("ResetNoFingerAfterPinch", &S::ResetNoFingerAfterPinch)
        .AddMessage("ResetNoTapAfterSwipe", &S::ResetNoTapAfterSwipe);
    // Has to run while the description can still be changed, since the finished type is const.
    AddLuaBehaviourOwnerMessages<SceneManager>(info);
    return info;
  }();
  return type;
}

SceneManager* SceneManager::Instance() {
  // Null until a dispatcher has woken and again once the one in this slot is destroyed.
  return instance.Get();
}

const std::vector<engine::Ref<SceneManager>>& SceneManager::AllInstance() {
  // Returned by reference: a dispatcher that wakes or is destroyed while a caller loops over the
  // list changes it under that loop.
  return allInstance;
}

// --- switches ---

void SceneManager::ResetIfOn(const MultiControlSwitch& control, gs::GestureRecognizer* recognizer) {
  // A recognizer still held by another flag is left alone, as is one the scene object does not
  // have.
  if (recognizer && control.IsEnabled()) recognizer->ResetGestures();
}

void SceneManager::EnableRecognizer(bool enable, MultiControlFlag flag) {
  // Without a running gesture library neither bits nor components change, so such a request leaves
  // no trace in the switches.
  if (gs::GestureLibrary::IsRunning()) {
    screenCtrl.SetEnabled(enable, flag);
    tapCtrl.SetEnabled(enable, flag);
    dragCtrl.SetEnabled(enable, flag);
    pinchCtrl.SetEnabled(enable, flag);
    swipeCtrl.SetEnabled(enable, flag);
    // Comes after the switches are updated because ResetIfOn reads their bits. Take a switch at 3,
    // All and Single: enabling All leaves 2, so the recognizer stays off and is not reset.
    // Enabling Single then gives 0, and the reset happens.
    if (enable) {
      ResetIfOn(swipeCtrl, swipeRecognizer.Get());
      ResetIfOn(pinchCtrl, pinchRecognizer.Get());
      ResetIfOn(dragCtrl, dragRecognizer.Get());
      ResetIfOn(tapCtrl, tapRecognizer.Get());
    }
  }
  if (AppDefine::UILog > 1) {
    KEGUITools::LuaLog(enable ? "EnableRecognizer:True" : "EnableRecognizer:False");
  }
}

void SceneManager::EnableTap(bool enable) {
  if (gs::GestureLibrary::IsRunning()) {
    // The ray caster is switched along with the tap recognizer, so turning taps off here also
    // turns off picking for whoever else uses that ray caster.
    screenCtrl.SetEnabled(enable, MultiControlFlag::Single);
    tapCtrl.SetEnabled(enable, MultiControlFlag::Single);
    if (enable) ResetIfOn(tapCtrl, tapRecognizer.Get());
  }
  if (AppDefine::UILog > 1) KEGUITools::LuaLog(enable ? "EnableTap:True" : "EnableTap:False");
}

void SceneManager::EnablePinch(bool enable) {
  if (!gs::GestureLibrary::IsRunning()) return;
  // Touches the pinch switch alone; the ray caster stays as it is, unlike in EnableTap.
  pinchCtrl.SetEnabled(enable, MultiControlFlag::Single);
  if (enable) ResetIfOn(pinchCtrl, pinchRecognizer.Get());
}

void SceneManager::ClearRecognizer() {
  if (!gs::GestureLibrary::IsRunning()) return;
  // Drops the fingers whether or not a recognizer is switched on, and leaves the switch bits
  // unchanged. The casts give the list one common element type.
  for (gs::GestureRecognizer* recognizer :
       {static_cast<gs::GestureRecognizer*>(swipeRecognizer.Get()),
        static_cast<gs::GestureRecognizer*>(tapRecognizer.Get()),
        static_cast<gs::GestureRecognizer*>(dragRecognizer.Get()),
        static_cast<gs::GestureRecognizer*>(pinchRecognizer.Get())}) {
    if (recognizer) recognizer->ClearFingers();
  }
}

void SceneManager::RememberRecognizerState() {
  engine::Debug::LogWarning(
      "-- Not support Remember/Recovery RecognizerState, All unActive need active Open!");
}

void SceneManager::RecoveryRecognizerState() {
  engine::Debug::LogWarning(
      "-- Not support Remember/Recovery RecognizerState!, All unActive need active Open!");
  // No bits are restored here. Recognizers that are on start afresh, and those held off remain so
  // until their flag is cleared.
  ResetIfOn(swipeCtrl, swipeRecognizer.Get());
  ResetIfOn(pinchCtrl, pinchRecognizer.Get());
  ResetIfOn(dragCtrl, dragRecognizer.Get());
  ResetIfOn(tapCtrl, tapRecognizer.Get());
}

void SceneManager::ResetPinch() {
  onPinch = false;
}

// --- handler registry ---

SceneManager::HandlerEntry SceneManager::EntryFor(IUserHandlerBase* handler) {
  HandlerEntry entry;
  entry.handler = handler;
  // A handler that is an engine object (a component, as a rule) is followed by its life.
  if (auto* object = dynamic_cast<engine::Object*>(handler)) {
    entry.owner = engine::Ref<engine::Object>(object);
    entry.owned = true;
  }
  // A handler that is not an engine object has no life to follow, so its owner must remove it
  // before destroying it. Removal takes effect at a later tick, so the handler has to live until
  // then.
  return entry;
}

void SceneManager::AddUserHandler(IUserHandlerBase* handler) {
  if (!handler) {
    engine::Debug::LogWarning("SceneManager.AddUserHandler: no handler given");
    return;
  }
  // Only queued: the handler list itself changes in OnTick, not during the call, so a handler may
  // register or remove handlers while it is being called.
  cacheHandlers.emplace_back(EntryFor(handler), true);
}

void SceneManager::RemoveUserHandler(IUserHandlerBase* handler) {
  if (!handler) {
    engine::Debug::LogWarning("SceneManager.RemoveUserHandler: no handler given");
    return;
  }
  cacheHandlers.emplace_back(EntryFor(handler), false);
}

void SceneManager::ApplyPendingHandlers() {
  // Handlers whose object died since the last tick go first, so that a new object at a dead
  // one's address is never taken for it.
  std::erase_if(userHandlers, [](const HandlerEntry& entry) { return !entry.Alive(); });
  while (!cacheHandlers.empty()) {
    // Copied, not referenced, because pop_back destroys the queue's element while the entry is
    // still needed below.
    const HandlerEntry entry = cacheHandlers.back().first;
    const bool add = cacheHandlers.back().second;
    cacheHandlers.pop_back();
    // An object that died while its request was waiting is dropped here, for adds and removals
    // alike.
    if (!entry.Alive()) continue;
    if (add) {
      userHandlers.push_back(entry);
    } else {
      // Matches by address and erases one entry, so a handler added twice needs two removals.
      auto found = std::find_if(userHandlers.begin(), userHandlers.end(),
                                [&](const HandlerEntry& e) { return e.handler == entry.handler; });
      if (found != userHandlers.end()) userHandlers.erase(found);
    }
  }
}

int SceneManager::AddFingerActionEvent(FingerActionHander handler) {
  // An empty handler is not stored and gets 0. Otherwise the counter is raised first and never
  // lowered on removal, so an old id does not come to mean a newer subscriber.
  if (!handler) return 0;
  fingerActionEvent.push_back({++lastFingerActionId, std::move(handler)});
  return lastFingerActionId;
}

bool SceneManager::RemoveFingerActionEvent(int id) {
  auto found = std::find_if(fingerActionEvent.begin(), fingerActionEvent.end(),
                            [id](const FingerActionEntry& entry) { return entry.id == id; });
  if (found == fingerActionEvent.end()) return false;
  fingerActionEvent.erase(found);
  return true;
}

bool SceneManager::RaiseFingerAction(gs::FingerDownEvent* down, gs::FingerUpEvent* up) {
  // A copy: a subscriber may subscribe, leave or destroy the dispatcher while the event is raised.
  const std::vector<FingerActionEntry> subscribers = fingerActionEvent;
  // The loop works on locals alone, so it can finish even if a subscriber destroys the dispatcher.
  // The result is then false, and the caller must not touch members any more. A subscriber removed
  // during the round is still called in it; one added waits for the next event.
  const engine::Ref<SceneManager> self(this);
  for (const FingerActionEntry& entry : subscribers) {
    try {
      entry.handler(down, up);
    } catch (const std::exception& error) {
      // A standard exception is logged and the remaining subscribers still get the event.
      engine::Debug::LogError(std::string("SceneManager finger action: ") + error.what());
    }
  }
  return static_cast<bool>(self);
}

void SceneManager::RegisterOnUserTap(std::function<void(const engine::Vector3&)> action) {
  onUserTapAction = std::move(action);
}

// --- locks, casts, camera freeze, drag hook ---

void SceneManager::SetFogLock(int fmask, bool needLock) {
  // Each bit is a separate lock and is not counted. Locking with 2 and then 4 gives 6; unlocking 2
  // leaves 4, so the value is not yet zero.
  if (needLock) {
    _lockTapFog |= fmask;
  } else {
    _lockTapFog &= ~fmask;
  }
}

void SceneManager::SetMutilCast(int flag, bool actived) {
  // Here a set bit means active, the reverse of MultiControlSwitch, where a set bit holds
  // something off.
  if (actived) {
    _enableMutilCast |= flag;
  } else {
    _enableMutilCast &= ~flag;
  }
}

MultiDragHelper* SceneManager::MultiDragger() const {
  return multiDragHander.Get();
}

void SceneManager::SetMultiDragger(MultiDragHelper* hook) {
  multiDragHander = engine::Ref<MultiDragHelper>(hook);
}

float SceneManager::RayInteractHeight() const {
  engine::SceneObject* collider = mapCollider.Get();
  // The interaction height is the y position of the map collider, not a stored number. Without a
  // collider it reads as 0, and setting it does nothing.
  return collider ? collider->GetTransform()->Position().y : 0.0f;
}

void SceneManager::SetRayInteractHeight(float height) {
  engine::SceneObject* collider = mapCollider.Get();
  if (!collider) return;
  engine::Transform* transform = collider->GetTransform();
  // The position is read back first so that x and z are kept.
  engine::Vector3 position = transform->Position();
  position.y = height;
  transform->SetPosition(position);
}

engine::Camera* SceneManager::MainCamera() const {
  return cameraMain.Get();
}

// --- the scene script ---

void SceneManager::CacheLuaFunctions() {
  // Both functions are emptied before anything is looked up. If the behaviour is missing or has no
  // table yet, the view callbacks then find empty functions and return, rather than calling into
  // the previous script.
  luaOnViewChange = lua::LuaFunction();
  luaOnViewChange3 = lua::LuaFunction();
  LuaBehaviour* behaviour = _luaBehaviour.Get();
  if (!behaviour || behaviour->GetLuaTable().IsEmpty()) return;
  luaOnViewChange = behaviour->GetFunction("OnViewChange");
  luaOnViewChange3 = behaviour->GetFunction("OnViewChangeL3");
}

void SceneManager::UpdateLuaBehaviour() {
  // If the scene object has no script component, this passes null and thereby clears the cached
  // functions too.
  SetLuaBehaviour(GetSceneObject()->GetComponent<LuaBehaviour>());
}

void SceneManager::SetLuaBehaviour(LuaBehaviour* behaviour) {
  _luaBehaviour = engine::Ref<LuaBehaviour>(behaviour);
  // Keeps the cache in step with the behaviour; assigning the reference alone would leave
  // functions of the old script in place.
  CacheLuaFunctions();
}

LuaBehaviour* SceneManager::luaBehaviour() const {
  return _luaBehaviour.Get();
}

void SceneManager::ClearLuaBehaviour() {
  LuaBehaviour* behaviour = _luaBehaviour.Get();
  // With no behaviour the saved path is left alone, so ReloadLuaBehaviour can bring back a script
  // that was cleared earlier.
  if (!behaviour) return;
  // The path must be saved before the component is destroyed, and the references to it are dropped
  // before that as well.
  _luaFilename = behaviour->LuaPath;
  _luaBehaviour = nullptr;
  luaOnViewChange = lua::LuaFunction();
  luaOnViewChange3 = lua::LuaFunction();
  engine::DestroyImmediate(behaviour);
}

void SceneManager::ReloadLuaBehaviour() {
  // Saves the current path as a side effect, which is what the test below relies on. If the path
  // is empty, the script is gone and none replaces it.
  ClearLuaBehaviour();
  if (_luaFilename.empty()) return;
  LuaBehaviour* behaviour = GetSceneObject()->GetOrAddComponent<LuaBehaviour>();
  // The order matters: the path is set before Reload uses it, and the behaviour is set last
  // because the functions are cached from the table that exists after loading.
  behaviour->LuaPath = _luaFilename;
  behaviour->Reload();
  SetLuaBehaviour(behaviour);
}

void SceneManager::CallScene(const char* name, const std::vector<lua::Value>& args) {
  LuaBehaviour* behaviour = _luaBehaviour.Get();
  if (!behaviour) return;
  // A standard exception from the script is logged with the function's name and does not reach the
  // input or camera code that made the call.
  try {
    behaviour->CallSelfFunction(name, args);
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("SceneManager ") + name + ": " + error.what());
  }
}

lua::Value SceneManager::VectorArg(const engine::Vector3& value) const {
  lua::LuaState* state = ToolkitLuaState();
  // Without a Lua state no table can be made, so the argument becomes a default value.
  return state ? script_tables::Vector3Value(*state, value) : lua::Value();
}

void SceneManager::OnLodChanged(int oldLv, int newLv) {
  CallScene("OnLodChanged", {lua::Value(oldLv), lua::Value(newLv)});
}

void SceneManager::OnViewPointChanged(int newx, int newy, int depth) {
  LuaBehaviour* behaviour = _luaBehaviour.Get();
  if (!behaviour || luaOnViewChange.IsEmpty()) return;
  // The function was cached without its owner, so the script's table is passed first, as self.
  // This avoids a lookup by name on each view change.
  luaOnViewChange.Call({lua::Value(behaviour->GetLuaTable()), lua::Value(newx), lua::Value(newy),
                        lua::Value(depth)});
}

void SceneManager::OnViewPointChangedC() {
  LuaBehaviour* behaviour = _luaBehaviour.Get();
  if (!behaviour || luaOnViewChange3.IsEmpty()) return;
  luaOnViewChange3.Call({lua::Value(behaviour->GetLuaTable())});
}

// --- life cycle ---

void SceneManager::ListenToInput() {
  engine::SceneObject* owner = GetSceneObject();
  // The listeners capture this reference rather than rely on a bare pointer, and test it before
  // each call, so an event that arrives after the dispatcher is gone does nothing.
  engine::Ref<SceneManager> self(this);
  auto keep = [this](engine::Component* component, int id) {
    // A listener id is remembered with its source because StopListening needs both to remove it.
    listeners_.emplace_back(engine::Ref<engine::Component>(component), id);
  };
  if (gs::TapRecognizer* tap = tapRecognizer.Get()) {
    keep(tap, tap->AddListener([self](gs::Gesture& g) {
      if (self) self->OnTap(static_cast<gs::TapGesture&>(g));
    }));
  }
  if (gs::DragRecognizer* drag = dragRecognizer.Get()) {
    keep(drag, drag->AddListener([self](gs::Gesture& g) {
      if (self) self->OnDrag(static_cast<gs::DragGesture&>(g));
    }));
  }
  if (gs::PinchRecognizer* pinch = pinchRecognizer.Get()) {
    keep(pinch, pinch->AddListener([self](gs::Gesture& g) {
      if (self) self->OnPinch(static_cast<gs::PinchGesture&>(g));
    }));
  }
  if (gs::SwipeRecognizer* swipe = swipeRecognizer.Get()) {
    keep(swipe, swipe->AddListener([self](gs::Gesture& g) {
      if (self) self->OnSwipe(static_cast<gs::SwipeGesture&>(g));
    }));
  }
  if (auto* down = owner->GetComponent<gs::FingerDownDetector>()) {
    keep(down, down->AddListener([self](gs::FingerDownEvent& e) {
      if (self) self->OnFingerDown(e);
    }));
  }
  if (auto* up = owner->GetComponent<gs::FingerUpDetector>()) {
    keep(up, up->AddListener([self](gs::FingerUpEvent& e) {
      if (self) self->OnFingerUp(e);
    }));
  }
  if (auto* hover = owner->GetComponent<gs::FingerHoverDetector>()) {
    keep(hover, hover->AddListener([self](gs::FingerHoverEvent& e) {
      if (self) self->OnFingerHover(e);
    }));
  }
}

void SceneManager::StopListening() {
  for (const auto& [component, id] : listeners_) {
    // A source destroyed earlier gives null, so each cast fails and its entry is skipped. The
    // first cast covers tap, drag, pinch and swipe through their common base; the detectors are
    // tried one by one.
    engine::Component* source = component.Get();
    if (auto* recognizer = dynamic_cast<gs::GestureRecognizer*>(source)) {
      recognizer->RemoveListener(id);
    } else if (auto* down = dynamic_cast<gs::FingerDownDetector*>(source)) {
      down->RemoveListener(id);
    } else if (auto* up = dynamic_cast<gs::FingerUpDetector*>(source)) {
      up->RemoveListener(id);
    } else if (auto* hover = dynamic_cast<gs::FingerHoverDetector*>(source)) {
      hover->RemoveListener(id);
    }
  }
  listeners_.clear();
}

void SceneManager::OnWake() {
  engine::SceneObject* owner = GetSceneObject();
  // The references must be filled before the switches and listeners below are made from them. A
  // missing component leaves its reference empty, and its switch then keeps bits without governing
  // anything.
  dragRecognizer = engine::Ref<gs::DragRecognizer>(owner->GetComponent<gs::DragRecognizer>());
  tapRecognizer = engine::Ref<gs::TapRecognizer>(owner->GetComponent<gs::TapRecognizer>());
  pinchRecognizer = engine::Ref<gs::PinchRecognizer>(owner->GetComponent<gs::PinchRecognizer>());
  screenRaycaster = engine::Ref<gs::ScreenRaycaster>(owner->GetComponent<gs::ScreenRaycaster>());
  swipeRecognizer = engine::Ref<gs::SwipeRecognizer>(owner->GetComponent<gs::SwipeRecognizer>());
  // Assigning new switches also starts them with no bits set, so flags set before waking are not
  // carried over.
  dragCtrl = MultiControlSwitch(dragRecognizer.Get());
  tapCtrl = MultiControlSwitch(tapRecognizer.Get());
  pinchCtrl = MultiControlSwitch(pinchRecognizer.Get());
  swipeCtrl = MultiControlSwitch(swipeRecognizer.Get());
  screenCtrl = MultiControlSwitch(screenRaycaster.Get());
  recognizers = {engine::Ref<engine::Behaviour>(dragRecognizer.Get()),
                 engine::Ref<engine::Behaviour>(tapRecognizer.Get()),
                 engine::Ref<engine::Behaviour>(pinchRecognizer.Get()),
                 engine::Ref<engine::Behaviour>(swipeRecognizer.Get()),
                 engine::Ref<engine::Behaviour>(screenRaycaster.Get())};
  // The first dispatcher to wake takes the shared slot, and later ones appear only in the list.
  // When its holder is destroyed the slot is emptied, and the next one to wake takes it.
  if (!instance) instance = engine::Ref<SceneManager>(this);
  allInstance.emplace_back(this);
  ListenToInput();
  if (CameraMoveXY* mover = cameraMove.Get()) {
    engine::Ref<SceneManager> self(this);
    // OnDestroy does not take this callback off the mover; the tested reference turns a late call
    // into nothing.
    mover->OnSlidingStoped = [self] {
      if (self) self->OnSlideStopped();
    };
  }
}

void SceneManager::OnStart() {
  slaveCamera = engine::Ref<engine::Camera>(CameraManager::GetSlaveCamera());
  // The input components start on, whatever bits their switches hold.
  for (const engine::Ref<engine::Behaviour>& component : recognizers) {
    // The list includes the ray caster, and entries for absent components are empty.
    if (component) component->SetEnabled(true);
  }
}

void SceneManager::OnTick() {
  ApplyPendingHandlers();
}

void SceneManager::OnDestroy() {
  // Comes first so that no input event reaches the dispatcher while the rest is taken down. The
  // script component itself is only let go here, not destroyed as in ClearLuaBehaviour.
  StopListening();
  _luaBehaviour = nullptr;
  luaOnViewChange = lua::LuaFunction();
  luaOnViewChange3 = lua::LuaFunction();
  // Entries whose dispatcher has already died are swept out along with this one.
  std::erase_if(allInstance, [this](const engine::Ref<SceneManager>& live) {
    return !live || live.Get() == this;
  });
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
