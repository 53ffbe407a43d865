// Script bindings of the gesture library: the library itself (GestureLibrary), the four
// recognizers and their gestures, the screen ray caster and the finger detectors with their
// events, and the GestureState and FingerHoverPhase values.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/FingerDetectors.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace gs = engine::gestures;

namespace orvessa {

namespace {

using engine::Vector2;

// Connects the gesture library to Lua, with recognizers and detectors as components and their
// gestures and finger events as shared handles. A script registers a function through AddListener;
// when the component raises an event, the wrapper made by AddScriptListener calls that function
// with the component, and the script reads Current or LastEvent for the details. Share supplies
// those two properties with the component's own object, not a copy. GestureMembers and
// FingerEventMembers add the common properties to a binder that may already carry those of one
// kind. The touch filter and the finger event hook are set on the library as a whole.
template <class T>
std::shared_ptr<T> Share(T& object) {
  // The object must already be owned by a shared_ptr, otherwise shared_from_this throws
  // std::bad_weak_ptr. The cast leads from the base pointer back to T without a runtime check,
  // which holds because the argument is already a T.
  return std::static_pointer_cast<T>(object.shared_from_this());
}

// The members every gesture kind shares.
template <class G, class Binder>
void GestureMembers(Binder&& binder) {
  // The lambdas take the concrete G, the type the binder was made for. State and Phase are two
  // script names for the same value.
  binder.Property("State", [](const G& g) { return g.Phase(); })
      .Property("Phase", [](const G& g) { return g.Phase(); })
      .Property("Position", [](const G& g) { return g.Position(); })
      .Property("StartPosition", [](const G& g) { return g.StartPosition(); })
      .Property("StartTime", [](const G& g) { return g.StartTime(); })
      .Property("ElapsedTime", [](const G& g) { return g.ElapsedTime(); })
      .Property("StartFrame", [](const G& g) { return g.StartFrame(); })
      .Property("StartFrameDuration", [](const G& g) { return g.StartFrameDuration(); })
      .Property("Fingers", [](const G& g) { return g.Fingers(); })
      .Property("DeltaMove", [](const G& g) { return g.DeltaMove(); })
      .Property("Raycast", [](const G& g) { return g.Raycast(); })
      .Property("Recognizer", [](const G& g) { return g.Recognizer(); })
      .Method("Reset", [](G& g) { g.Reset(); })
      .Method("ClearFingers", [](G& g) { g.ClearFingers(); });
}

// The members every finger event kind shares.
template <class E, class Binder>
void FingerEventMembers(Binder&& binder) {
  // Properties of a single kind, such as TimeHeldDown, do not belong here; the caller binds them
  // before passing its binder in.
  binder.Property("Finger", [](const E& e) { return e.Finger(); })
      .Property("Position", [](const E& e) { return e.Position(); })
      .Property("Raycast", [](const E& e) { return e.Raycast(); })
      .Property("Selection", [](const E& e) { return e.Selection(); });
}

// A Lua listener is called with the component that raised the event; its Current or LastEvent
// holds the gesture or the event.
template <class Event, class C>
int AddScriptListener(C& component, const lua::LuaFunction& function) {
  // The listener keeps a Ref and not a raw pointer, so that it can tell at call time whether the
  // component still exists.
  engine::Ref<engine::Component> self(&component);
  // The event argument goes unused; the Event parameter is there to match the listener type the
  // component expects. The function is captured by value, so the listener keeps its own copy of
  // it. The returned id is what a script later gives to RemoveListener.
  return component.AddListener([function, self](Event&) {
    // When the component is gone the call is dropped, and the script function is never handed a
    // null raiser.
    if (engine::Component* raiser = self.Get()) function.Call({lua::Value(raiser)});
  });
}

}  // namespace

void RegisterGestureLibrary(lua::LuaState& state) {
  lua::BindEnum<gs::GestureState>(state, "GestureState",
                                  {{"Ready", gs::GestureState::Ready},
                                   {"Started", gs::GestureState::Started},
                                   {"InProgress", gs::GestureState::InProgress},
                                   {"Failed", gs::GestureState::Failed},
                                   {"Ended", gs::GestureState::Ended}});
  lua::BindEnum<gs::FingerHoverPhase>(state, "FingerHoverPhase",
                                      {{"None", gs::FingerHoverPhase::None},
                                       {"Enter", gs::FingerHoverPhase::Enter},
                                       {"Exit", gs::FingerHoverPhase::Exit}});
  // A static field is bound through a getter function, so the plain value MaxFingers is wrapped in
  // a lambda as well.
  lua::ClassBinder<gs::GestureLibrary>(state, "GestureLibrary")
      .StaticField("Instance", [] { return gs::GestureLibrary::Instance(); })
      .StaticField("IsRunning", [] { return gs::GestureLibrary::IsRunning(); })
      .StaticField("MaxFingers", [] { return gs::GestureLibrary::MaxFingers; })
      .StaticField("IsMouseInput", [] { return gs::GestureLibrary::IsMouseInput(); })
      .StaticField("PointerPosition", [] { return gs::GestureLibrary::PointerPosition(); })
      .StaticField("HasGlobalTouchFilter",
                   [] { return gs::GestureLibrary::HasGlobalTouchFilter(); })
      .Static("SetGlobalTouchFilter",
              [](const lua::LuaFunction& function) {
                // An empty function removes the filter. Passing nullptr on leaves the library
                // without one, where a wrapper around an empty function would still be called.
                if (function.IsEmpty()) {
                  gs::GestureLibrary::SetGlobalTouchFilter(nullptr);
                  return;
                }
                // The delegate is made once here and captured by the filter, not rebuilt for each
                // touch. It takes the position as two numbers, so a finger 0 at (120, 40) calls
                // the script as f(0, 120, 40), and the boolean it returns becomes the filter's
                // answer.
                auto decide = lua::ToDelegate<bool(int, double, double)>(function);
                gs::GestureLibrary::SetGlobalTouchFilter(
                    [decide](int finger, const Vector2& at) { return decide(finger, at.x, at.y); });
              })
      .Static("SetFingerEventHook",
              [](const lua::LuaFunction& function) {
                // Clearing works as for the touch filter: an empty function takes the hook away.
                if (function.IsEmpty()) {
                  gs::GestureLibrary::SetFingerEventHook(nullptr);
                  return;
                }
                // Called with the event's kind ("down", "up" or "hover"), finger and position.
                gs::GestureLibrary::SetFingerEventHook([function](gs::FingerEvent& e) {
                  // A pointer dynamic_cast gives null on a mismatch, so the kinds are tried in
                  // turn. Whatever is neither down nor up is reported as "hover", so a new event
                  // kind would need its own test ahead of that fallback.
                  const char* kind = dynamic_cast<gs::FingerDownEvent*>(&e) ? "down"
                                     : dynamic_cast<gs::FingerUpEvent*>(&e) ? "up"
                                                                            : "hover";
                  // The script receives four plain values, for example ("down", 0, 120, 40), and
                  // not the event object. Its result is ignored, so the hook can observe an event
                  // but cannot change or stop it.
                  function.Call({lua::Value(kind), lua::Value(e.Finger()),
                                 lua::Value(e.Position().x), lua::Value(e.Position().y)});
                });
              })
      .Method("Refresh", &gs::GestureLibrary::Refresh)
      .Method("TouchingCount", &gs::GestureLibrary::TouchingCount)
      .Method("TouchingFingers", [](gs::GestureLibrary& library) {
        // The list is built anew on each call, so it is a snapshot that does not follow later
        // touches, and it is empty while no finger is down.
        std::vector<lua::Value> indices;
        for (int index : library.TouchingFingers()) indices.emplace_back(index);
        return indices;
      });
}

void RegisterGestureRecognizers(lua::LuaState& state) {
  lua::ClassBinder<gs::GestureRecognizer>(state, "GestureRecognizer")
      .Method("ResetGestures", &gs::GestureRecognizer::ResetGestures)
      .Method("ClearFingers", &gs::GestureRecognizer::ClearFingers)
      .Method("AddListener",
              [](gs::GestureRecognizer& r, const lua::LuaFunction& f) {
                // Listening for the base type Gesture lets this one binding serve every recognizer
                // kind. The script gets the specific gesture from the Current property of the
                // recognizer it is called with.
                return AddScriptListener<gs::Gesture>(r, f);
              })
      .Method("RemoveListener", &gs::GestureRecognizer::RemoveListener);

  // The tap's own properties are chained first because Property hands back the binder, whereas
  // GestureMembers returns nothing and so has to come last.
  GestureMembers<gs::TapGesture>(lua::SharedClassBinder<gs::TapGesture>(state, "TapGesture")
                                     .Property("TapCount", &gs::TapGesture::TapCount)
                                     .Property("Down", &gs::TapGesture::Down)
                                     .Property("WasDown", &gs::TapGesture::WasDown));
  // A drag is fully described by the common members, DeltaMove among them, so its binder is passed
  // on as it is.
  GestureMembers<gs::DragGesture>(lua::SharedClassBinder<gs::DragGesture>(state, "DragGesture"));
  GestureMembers<gs::PinchGesture>(lua::SharedClassBinder<gs::PinchGesture>(state, "PinchGesture")
                                       .Property("Delta", &gs::PinchGesture::Delta)
                                       .Property("Gap", &gs::PinchGesture::Gap));
  GestureMembers<gs::SwipeGesture>(
      lua::SharedClassBinder<gs::SwipeGesture>(state, "SwipeGesture")
          .Property("Move", [](const gs::SwipeGesture& g) { return g.Move(); })
          .Property("Velocity", &gs::SwipeGesture::Velocity));

  // Current returns the recognizer's own gesture object, so a script that keeps it sees later
  // changes and should copy the values it needs to remember. MoveToleranceSquared has no setter; a
  // script sets MoveTolerance instead.
  lua::ClassBinder<gs::TapRecognizer>(state, "TapRecognizer")
      .StaticField("DefaultMoveTolerance", [] { return gs::TapRecognizer::DefaultMoveTolerance; })
      .StaticField("DefaultMaxDelayBetweenTaps",
                   [] { return gs::TapRecognizer::DefaultMaxDelayBetweenTaps; })
      .Property("Current", [](gs::TapRecognizer& r) { return Share(r.Current()); })
      .Property("RequiredTaps", &gs::TapRecognizer::GetRequiredTaps,
                &gs::TapRecognizer::SetRequiredTaps)
      .Property("MoveTolerance", &gs::TapRecognizer::GetMoveTolerance,
                &gs::TapRecognizer::SetMoveTolerance)
      .Property("MoveToleranceSquared", &gs::TapRecognizer::MoveToleranceSquared)
      .Property("MaxDuration", &gs::TapRecognizer::GetMaxDuration,
                &gs::TapRecognizer::SetMaxDuration)
      .Property("MaxDelayBetweenTaps", &gs::TapRecognizer::GetMaxDelayBetweenTaps,
                &gs::TapRecognizer::SetMaxDelayBetweenTaps);
  // DefaultMoveTolerance is read from the class, while MoveTolerance belongs to one recognizer, so
  // changing it leaves the others as they were.
  lua::ClassBinder<gs::DragRecognizer>(state, "DragRecognizer")
      .StaticField("DefaultMoveTolerance", [] { return gs::DragRecognizer::DefaultMoveTolerance; })
      .Property("Current", [](gs::DragRecognizer& r) { return Share(r.Current()); })
      .Property("MoveTolerance", &gs::DragRecognizer::GetMoveTolerance,
                &gs::DragRecognizer::SetMoveTolerance);
  // MouseGap and DefaultMinDistance are class-wide and can only be read; MinDistance is the value
  // a script can adjust on a single recognizer.
  lua::ClassBinder<gs::PinchRecognizer>(state, "PinchRecognizer")
      .StaticField("DefaultMinDistance", [] { return gs::PinchRecognizer::DefaultMinDistance; })
      .StaticField("MouseGap", [] { return gs::PinchRecognizer::MouseGap; })
      .Property("Current", [](gs::PinchRecognizer& r) { return Share(r.Current()); })
      .Property("MinDistance", &gs::PinchRecognizer::GetMinDistance,
                &gs::PinchRecognizer::SetMinDistance);
  // Each of the three limits has a matching class-wide default, so a script can undo a change with
  // r.MinDistance = SwipeRecognizer.DefaultMinDistance, and likewise for the velocity and the
  // duration.
  lua::ClassBinder<gs::SwipeRecognizer>(state, "SwipeRecognizer")
      .StaticField("DefaultMinDistance", [] { return gs::SwipeRecognizer::DefaultMinDistance; })
      .StaticField("DefaultMinVelocity", [] { return gs::SwipeRecognizer::DefaultMinVelocity; })
      .StaticField("DefaultMaxDuration", [] { return gs::SwipeRecognizer::DefaultMaxDuration; })
      .Property("Current", [](gs::SwipeRecognizer& r) { return Share(r.Current()); })
      .Property("MinDistance", &gs::SwipeRecognizer::GetMinDistance,
                &gs::SwipeRecognizer::SetMinDistance)
      .Property("MinVelocity", &gs::SwipeRecognizer::GetMinVelocity,
                &gs::SwipeRecognizer::SetMinVelocity)
      .Property("MaxDuration", &gs::SwipeRecognizer::GetMaxDuration,
                &gs::SwipeRecognizer::SetMaxDuration);
}

void RegisterScreenRaycaster(lua::LuaState& state) {
  // Raycast hands back a hit that reaches the script as nil when no collider was struck, so the
  // result has to be tested before its fields are read. HasRaycastFunction is asked of the class,
  // since it does not depend on any one raycaster.
  lua::ClassBinder<gs::ScreenRaycaster>(state, "ScreenRaycaster")
      .StaticField("HasRaycastFunction", [] { return gs::ScreenRaycaster::HasRaycastFunction(); })
      .Property("LayerMask", &gs::ScreenRaycaster::GetLayerMask, &gs::ScreenRaycaster::SetLayerMask)
      .Property("MaxDistance", &gs::ScreenRaycaster::GetMaxDistance,
                &gs::ScreenRaycaster::SetMaxDistance)
      .Property(
          "Camera", [](const gs::ScreenRaycaster& r) { return r.GetCamera(); },
          [](gs::ScreenRaycaster& r, engine::Camera* camera) { r.SetCamera(camera); })
      .Method("Raycast",
              [](const gs::ScreenRaycaster& r, const Vector2& at) { return r.Raycast(at); });
}

void RegisterFingerDetectors(lua::LuaState& state) {
  FingerEventMembers<gs::FingerDownEvent>(
      lua::SharedClassBinder<gs::FingerDownEvent>(state, "FingerDownEvent"));
  FingerEventMembers<gs::FingerUpEvent>(
      lua::SharedClassBinder<gs::FingerUpEvent>(state, "FingerUpEvent")
          .Property("TimeHeldDown", &gs::FingerUpEvent::TimeHeldDown));
  // Phase is cast to an integer here, unlike the Phase of a gesture, which is returned as its enum
  // type.
  FingerEventMembers<gs::FingerHoverEvent>(
      lua::SharedClassBinder<gs::FingerHoverEvent>(state, "FingerHoverEvent")
          .Property("Phase",
                    [](const gs::FingerHoverEvent& e) { return static_cast<int>(e.Phase()); })
          .Property("PreviousSelection", &gs::FingerHoverEvent::PreviousSelection));

  // LastEvent shares the detector's own event object, so a handle kept by a script shows the
  // newest event and not the one it was first read for.
  lua::ClassBinder<gs::FingerDownDetector>(state, "FingerDownDetector")
      .Property("LastEvent", [](gs::FingerDownDetector& d) { return Share(d.LastEvent()); })
      .Method("AddListener",
              [](gs::FingerDownDetector& d, const lua::LuaFunction& f) {
                // The event type is named explicitly because it cannot be deduced from the
                // arguments. Each detector names its own concrete kind, where the recognizers
                // share the base type Gesture.
                return AddScriptListener<gs::FingerDownEvent>(d, f);
              })
      .Method("RemoveListener", &gs::FingerDownDetector::RemoveListener);
  // The script function receives the detector, so the time a finger was held is read as
  // detector.LastEvent.TimeHeldDown.
  lua::ClassBinder<gs::FingerUpDetector>(state, "FingerUpDetector")
      .Property("LastEvent", [](gs::FingerUpDetector& d) { return Share(d.LastEvent()); })
      .Method("AddListener",
              [](gs::FingerUpDetector& d, const lua::LuaFunction& f) {
                return AddScriptListener<gs::FingerUpEvent>(d, f);
              })
      .Method("RemoveListener", &gs::FingerUpDetector::RemoveListener);
  // A hover listener is not told whether the finger entered or left; it has to read
  // LastEvent.Phase, and PreviousSelection for the earlier selection.
  lua::ClassBinder<gs::FingerHoverDetector>(state, "FingerHoverDetector")
      .Property("LastEvent", [](gs::FingerHoverDetector& d) { return Share(d.LastEvent()); })
      .Method("AddListener",
              [](gs::FingerHoverDetector& d, const lua::LuaFunction& f) {
                return AddScriptListener<gs::FingerHoverEvent>(d, f);
              })
      .Method("RemoveListener", &gs::FingerHoverDetector::RemoveListener);
}

}  // namespace orvessa
