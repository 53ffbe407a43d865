#include <optional>

#include "camera/CameraSubsystem.h"
#include "camera/TouchInputSupport.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTouchInputSupport(lua::LuaState& state) {
  using T = TouchInputSupport;
  lua::ClassBinder<T>(state, "TouchInputSupport")
      .Static("New", lua::ComponentConstructor<T>())
      .StaticField("Instance", [] { return T::Instance(); })
      // Write-only: reading gives nil. SetThroughUIObj is its C++ writer.
      .Property(
          "ThroughUIObj", [](const T&) { return lua::Value(); },
          [](T& support, engine::SceneObject* obj) { support.SetThroughUIObj(obj); })
      // f() at every touch that begins outside the interface; nil removes it.
      .Static("SetDragStartOutUIAction",
              [](const std::optional<lua::LuaFunction>& function) {
                if (!function || function->IsEmpty()) {
                  T::SetDragStartOutUIAction(nullptr);
                  return;
                }
                T::SetDragStartOutUIAction([callback = *function] { callback.Call(); });
              })
      .Static("SetDragOutUIFrezonCamera", &T::SetDragOutUIFrezonCamera);
}

}  // namespace orvessa
