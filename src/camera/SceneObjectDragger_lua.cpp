/*
 * Exposes the object dragger to Lua and turns a script's two functions into the C++ callbacks that
 * it stores. During a drag control runs from the dragger through these closures into the script:
 * the filter's answer comes back as a scene object, and positions go out as Vector3 values.
 */
#include <optional>
#include <vector>

#include "camera/CameraSubsystem.h"
#include "camera/SceneObjectDragger.h"
#include "camera/UserHandlerBindings.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/PhysicsTypes.h"
#include "platform/engine/core/Component.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/toolkit/KEGUIToolsObjects.h"

namespace orvessa {

namespace {

using D = SceneObjectDragger;

// A script filter: f(collider) gives the object to drag (a scene object, or anything the
// toolkit resolves to one) or nil.
D::FilterCall ScriptFilter(const std::optional<lua::LuaFunction>& function) {
  // A null filter makes OnPreDragStart return at once, so a dragger activated without one never
  // starts a drag.
  if (!function || function->IsEmpty()) return nullptr;
  return [filter = *function](engine::Component* collider) -> engine::SceneObject* {
    const std::optional<std::vector<lua::Value>> results = filter.Call({lua::Value(collider)});
    // No answer counts as a refusal, and the dragger then tries the next collider under the
    // finger.
    if (!results || results->empty()) return nullptr;
    return KEGUIToolsObjects::GetSceneObject(results->front().AsObject().Get());
  };
}

// A script drag callback: f(position) with the position as a Vector3.
D::DraggingCall ScriptDragging(const std::optional<lua::LuaFunction>& function) {
  // Without this callback a drag still runs, with its events and camera freeze, but the new
  // positions go nowhere.
  if (!function || function->IsEmpty()) return nullptr;
  return [callback = *function](const engine::Vector3& position) {
    if (lua::LuaState* host = ToolkitLuaState()) {
      callback.Call({script_tables::Vector3Value(*host, position)});
    }
  };
}

}  // namespace

void RegisterSceneObjectDragger(lua::LuaState& state) {
  lua::ClassBinder<D> binder(state, "SceneObjectDragger");
  binder.Static("New", lua::ComponentConstructor<D>())
      .StaticField("Instance", [] { return D::Instance(); })
      .Property(
          "_enableFrozenCamera", [](const D& d) { return d._enableFrozenCamera; },
          [](D& d, bool enable) { d._enableFrozenCamera = enable; })
      .Property(
          "_draging", [](const D& d) { return d._draging.Get(); },
          [](D& d, engine::SceneObject* object) {
            // Replaces the reference only. It starts no drag, since the dragger tracks that in a
            // separate flag; set to nil during a drag, it stops the position calls, and the end
            // event carries nil.
            d._draging = engine::Ref<engine::SceneObject>(object);
          })
      .Method("SetActive",
              [](D& d, const std::optional<lua::LuaFunction>& filterCall,
                 const std::optional<lua::LuaFunction>& draggingCall) {
                d.SetActive(ScriptFilter(filterCall), ScriptDragging(draggingCall));
              })
      .Method("SetDisactive", &D::SetDisactive)
      .Method("UpdateEntiyEffect", &D::UpdateEntiyEffect)
      .Method("StopEntiyEffect", &D::StopEntiyEffect)
      .Static("GetMutilHits",
              [](const std::optional<RaycastHitList>& hits) {
                return D::GetMutilHits(hits ? &*hits : nullptr);
              })
      .Method("PrintInfo", &D::PrintInfo);
  BindUserHandlerOperations(binder);
}

}  // namespace orvessa
