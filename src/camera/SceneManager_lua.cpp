/*
 * Exposes the scene input dispatcher to Lua as the class SceneManager. Most members are bound
 * straight to the C++ methods, and small adapters step in where Lua and C++ types differ:
 * components become handler interfaces, Lua functions become C++ callbacks, and an absent hit list
 * becomes a null pointer. Callbacks travel the other way, from the dispatcher through a stored
 * closure into the Lua function, with their arguments converted at each call. Some bindings keep a
 * reference to the Lua state given at registration, so that state must outlive them.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "camera/CameraSubsystem.h"
#include "camera/MultiDragHelper.h"
#include "camera/SceneManager.h"
#include "camera/ScriptEventTable_lua.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/PhysicsTypes.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/app/Debug.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/gestures/Gesture.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

namespace gs = engine::gestures;

// Scripts pass handlers as the components that implement the handler interface.
IUserHandlerBase* HandlerOf(engine::Component* component, const char* operation) {
  // A cast across the component's base classes, which has to be checked at run time because a
  // component need not implement the handler interface. A null component also yields null, so
  // passing nil ends in the same warning.
  auto* handler = dynamic_cast<IUserHandlerBase*>(component);
  if (!handler) {
    engine::Debug::LogWarning(std::string("SceneManager.") + operation +
                              ": the object is no gesture handler");
  }
  return handler;
}

// A function of any gesture kind, bound once per kind.
template <class Body>
void PerGestureKind(lua::ClassBinder<SceneManager>& binder, const std::string& name, Body body) {
  // One overload per concrete gesture type, each passing its gesture on as the common base that
  // the body takes. A new gesture kind needs its own lambda here before scripts can use these
  // functions with it. Each lambda holds its own copy of the body, which must be callable as
  // const.
  binder.Method(
      name, [body](const SceneManager& d, const gs::TapGesture& g) { return body(d, g); },
      [body](const SceneManager& d, const gs::DragGesture& g) { return body(d, g); },
      [body](const SceneManager& d, const gs::PinchGesture& g) { return body(d, g); },
      [body](const SceneManager& d, const gs::SwipeGesture& g) { return body(d, g); });
}

}  // namespace

// Builds the whole script class in one chain on a single binder. The functions for several gesture
// kinds and the finger event are added afterwards on the same binder, so it has to be a named
// variable.
void RegisterSceneManager(lua::LuaState& state) {
  using S = SceneManager;
  lua::ClassBinder<S> binder(state, "SceneManager");
  binder.Static("New", lua::ComponentConstructor<S>())
      .StaticField("Instance", [] { return S::Instance(); })
      .StaticField("AllInstance", [&state] { return TableOf(state, S::AllInstance()); })
      .StaticField(
          "EnableIgnoreDelayTap", [] { return S::EnableIgnoreDelayTap; },
          [](bool enable) { S::EnableIgnoreDelayTap = enable; })
      .StaticField(
          "IgnoreDelayTapTime", [] { return S::IgnoreDelayTapTime; },
          [](float seconds) { S::IgnoreDelayTapTime = seconds; })
      .Method("EnableRecognizer", &S::EnableRecognizer)
      .Method("EnableTap", &S::EnableTap)
      .Method("EnablePinch", &S::EnablePinch)
      .Method("ClearRecognizer", &S::ClearRecognizer)
      .Method("RememberRecognizerState", &S::RememberRecognizerState)
      .Method("RecoveryRecognizerState", &S::RecoveryRecognizerState)
      .Method("ResetPinch", &S::ResetPinch)
      .Method("AddUserHandler",
              [](S& dispatcher, engine::Component* component) {
                // An object that is no handler costs a warning only; the dispatcher is never
                // handed a null handler from here.
                if (IUserHandlerBase* handler = HandlerOf(component, "AddUserHandler"))
                  dispatcher.AddUserHandler(handler);
              })
      .Method("RemoveUserHandler",
              [](S& dispatcher, engine::Component* component) {
                // The same cast as on adding gives the same interface pointer for the same
                // component, which lets the dispatcher recognise the handler it should remove.
                if (IUserHandlerBase* handler = HandlerOf(component, "RemoveUserHandler"))
                  dispatcher.RemoveUserHandler(handler);
              })
      .Property("UserHandlerCount", &S::UserHandlerCount)
      .Method("RegisterOnUserTap",
              [](S& dispatcher, const std::optional<lua::LuaFunction>& function) {
                // Nil and an empty function both mean unregister: the dispatcher's action is set
                // to null, and OnUserTap then does nothing.
                if (!function || function->IsEmpty()) {
                  dispatcher.RegisterOnUserTap(nullptr);
                  return;
                }
                const lua::LuaFunction& callback = *function;
                // The closure captures the Lua function by copy although the name is a reference.
                // It has to, because the argument lives only for this call while the dispatcher
                // keeps the closure for later taps.
                dispatcher.RegisterOnUserTap([callback](const engine::Vector3& point) {
                  // The point is passed on just as OnUserTap received it. For a tap on the map
                  // that is a position local to the grid root, not a world position, whenever the
                  // scene has such a root.
                  callback.Call({script_tables::Vector3Value(*ToolkitLuaState(), point)});
                });
              })
      .Method("SetFogLock", &S::SetFogLock)
      .Property("LockTapFog", &S::LockTapFog)
      .Property("EnableMutilCast", &S::EnableMutilCast)
      .Method("SetMutilCast", &S::SetMutilCast)
      .Property("FrezonCamera", &S::FrezonCamera, &S::SetFrezonCamera)
      .Property("MultiDragger", &S::MultiDragger, &S::SetMultiDragger)
      .Property("RayInteractHeight", &S::RayInteractHeight, &S::SetRayInteractHeight)
      .Method("UpdateLuaBehaviour", &S::UpdateLuaBehaviour)
      .Method("SetLuaBehaviour", &S::SetLuaBehaviour)
      .Property("luaBehaviour", &S::luaBehaviour)
      .Method("ClearLuaBehaviour", &S::ClearLuaBehaviour)
      .Method("ReloadLuaBehaviour", &S::ReloadLuaBehaviour)
      .Method("OnLodChanged", &S::OnLodChanged)
      .Method("OnViewPointChanged", &S::OnViewPointChanged)
      .Method("OnViewPointChangedC", &S::OnViewPointChangedC)
      .Method("OnTap", &S::OnTap)
      .Method("OnDrag", &S::OnDrag)
      .Method("OnPinch", &S::OnPinch)
      .Method("OnSwipe", &S::OnSwipe)
      .Method("OnFingerDown", &S::OnFingerDown)
      .Method("OnFingerUp", &S::OnFingerUp)
      .Method("OnFingerHover", &S::OnFingerHover)
      .Method("OnMouseHover", &S::OnMouseHover)
      .Method("OnUserTap_Down", &S::OnUserTap_Down)
      .Method("OnUserTap", &S::OnUserTap)
      .Method("OnUserDrag_Started", &S::OnUserDrag_Started)
      .Method("OnUserDrag_InProgress", &S::OnUserDrag_InProgress)
      .Method("OnUserDrag_Ended", &S::OnUserDrag_Ended)
      .Method("OnUserSwip", &S::OnUserSwip)
      .Method("ResetNoTapAfterPinch", &S::ResetNoTapAfterPinch)
      .Method("ResetNoDragAfterPinch", &S::ResetNoDragAfterPinch)
      .Method("ResetNoSwipAfterPinch", &S::ResetNoSwipAfterPinch)
      .Method("ResetNoFingerAfterPinch", &S::ResetNoFingerAfterPinch)
      .Method("ResetNoTapAfterSwipe", &S::ResetNoTapAfterSwipe)
      .Method("GetGroundPosFromTouch", &S::GetGroundPosFromTouch)
      .Method("GetGroundPosFromTouch2", &S::GetGroundPosFromTouch2)
      .Static("GetMutilHits",
              [](const std::optional<RaycastHitList>& hits) {
                // Keeps nil apart from an empty list: nil turns into a null pointer and prints
                // "Null", an empty table prints "Empty". The pointer refers into the argument and
                // is valid for this call only.
                return S::GetMutilHits(hits ? &*hits : nullptr);
              })
      .Method("GetMouseStates", &S::GetMouseStates)
      .Method("GetAllTouchs", &S::GetAllTouchs);
  // These three bodies take the base gesture, so one lambda serves the tap, drag, pinch and swipe
  // overloads alike.
  PerGestureKind(binder, "GetTouchsDelta",
                 [](const S& d, const gs::Gesture& g) { return d.GetTouchsDelta(g); });
  PerGestureKind(binder, "GetGestureTouchs",
                 [](const S& d, const gs::Gesture& g) { return d.GetGestureTouchs(g); });
  PerGestureKind(binder, "GetTouchsCenter",
                 [](const S& d, const gs::Gesture& g) { return d.GetTouchsCenter(g); });
  // The finger actions read as a value: fingerActionEvent.Add(f) calls f(downEvent, nil) or
  // f(nil, upEvent) at every finger down and up that passes the guards and gives the id that
  // fingerActionEvent.Remove(id) takes.
  binder.Property("fingerActionEvent", [&state](S& dispatcher) {
    // Each read builds a new table around the same dispatcher. The ids belong to the dispatcher
    // and not to the table, so an id obtained through one read can be removed through another.
    return ScriptEventTable(
        state, dispatcher,
        [](S& self, const lua::LuaFunction& function) {
          // The closure owns a copy of the Lua function and so keeps it available until the
          // listener is removed. The id returned is the script's only means of removing it, since
          // the function itself is not compared.
          return self.AddFingerActionEvent(
              [function](gs::FingerDownEvent* down, gs::FingerUpEvent* up) {
                lua::LuaState* host = ToolkitLuaState();
                // The state is looked up at each event instead of being captured, and without one
                // the event is skipped for this listener.
                if (!host) return;
                // The dispatcher raises a finger down with a null second pointer and a finger up
                // with a null first one. Testing each pointer avoids dereferencing the null one
                // and puts nil in its place.
                function.Call({down ? lua::SharedValue(*host, *down) : lua::Value(),
                               up ? lua::SharedValue(*host, *up) : lua::Value()});
              });
        },
        [](S& self, int32_t id) { self.RemoveFingerActionEvent(id); });
  });
}

}  // namespace orvessa
