/*
 * Exposes the hover monitor, its event and the phase enum to Lua. Events are bound as shared
 * objects, so a script can hold one beyond the message that brought it, while the monitor is bound
 * as a component with its scene fields as properties.
 */
#include <memory>
#include <string>

#include "camera/CameraSubsystem.h"
#include "camera/MouseHoverEvent.h"
#include "camera/MouseHoverMonitor.h"
#include "core/lua/bindings/GestureTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

// This specialization marks the event as held by shared_ptr. It must stand before the first use of
// the trait for this type, so keep it above the binder code.
template <>
struct lua::SharedClass<orvessa::MouseHoverEvent> : std::true_type {};

namespace orvessa {

void RegisterMouseHoverMonitor(lua::LuaState& state) {
  namespace gs = engine::gestures;
  using E = MouseHoverEvent;
  using M = MouseHoverMonitor;
  lua::BindEnum<MouseHoverPhase>(state, "MouseHoverPhase",
                                 {{"None", MouseHoverPhase::None},
                                  {"Enter", MouseHoverPhase::Enter},
                                  {"Exit", MouseHoverPhase::Exit}});
  // New returns a shared event with an empty name and phase None; the monitor does not pick it up,
  // since it works on its own list. Phase is the one property with a setter, the others are
  // read-only for scripts.
  lua::SharedClassBinder<E>(state, "MouseHoverEvent")
      .Static("New", [](int finger) { return std::make_shared<E>(finger); })
      .Property("Finger", [](const E& e) { return e.Finger(); })
      .Property("Position", [](const E& e) { return e.Position(); })
      .Property("Raycast", [](const E& e) { return e.Raycast(); })
      .Property("Selection", [](const E& e) { return e.Selection(); })
      .Property("Name", [](const E& e) { return e.Name(); })
      .Property(
          "Phase", [](const E& e) { return e.Phase(); },
          [](E& e, MouseHoverPhase phase) { e.SetPhase(phase); })
      .Property("PreviousSelection", &E::PreviousSelection);
  lua::ClassBinder<M>(state, "MouseHoverMonitor")
      .Static("New", lua::ComponentConstructor<M>())
      .Property(
          "Raycaster", [](const M& m) { return m.Raycaster.Get(); },
          [](M& m, gs::ScreenRaycaster* raycaster) {
            // The raw pointer from the script is wrapped in a Ref, like the one a scene would set.
            // A null given after OnWake stays null, as the fallback to the own ray caster has
            // already run.
            m.Raycaster = engine::Ref<gs::ScreenRaycaster>(raycaster);
          })
      .Property(
          "MessageTarget", [](const M& m) { return m.MessageTarget.Get(); },
          [](M& m, engine::SceneObject* target) {
            m.MessageTarget = engine::Ref<engine::SceneObject>(target);
          })
      .Property(
          "SendMessageToSelection", [](const M& m) { return m.SendMessageToSelection; },
          [](M& m, bool send) { m.SendMessageToSelection = send; })
      .Property(
          "MessageName", [](const M& m) { return m.MessageName; },
          [](M& m, const std::string& name) { m.MessageName = name; });
}

}  // namespace orvessa
