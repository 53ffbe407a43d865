/*
 * Exposes the back-key component to scripts: its instance, its creation, the registering calls and
 * the held function as a property. A missing function and an empty LuaFunction stand for each
 * other in both directions, so scripts only deal with nil.
 */
#include <optional>

#include "device/DeviceSubsystem.h"
#include "device/window/AndroidReturnSupport.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAndroidReturnSupport(lua::LuaState& state) {
  lua::ClassBinder<AndroidReturnSupport>(state, "AndroidReturnSupport")
      .StaticField("Instance", [] { return AndroidReturnSupport::Instance(); })
      .Static(
          "New",
          [](engine::SceneObject* sceneObject) { return AndroidReturnSupport::New(sceneObject); })
      .Static("RegisterEscapeFunc",
              [](const std::optional<lua::LuaFunction>& function) {
                // An absent function is stored as an empty one, so registering nil has the same
                // effect as DeRegisterEscapeFunc.
                AndroidReturnSupport::RegisterEscapeFunc(function.value_or(lua::LuaFunction()));
              })
      .Static("DeRegisterEscapeFunc", [] { AndroidReturnSupport::DeRegisterEscapeFunc(); })
      // The registered function, nil for none.
      .Property(
          "func",
          [](const AndroidReturnSupport& support) {
            return support.func.IsEmpty() ? lua::Value() : lua::Value(support.func);
          },
          [](AndroidReturnSupport& support, const std::optional<lua::LuaFunction>& function) {
            support.func = function.value_or(lua::LuaFunction());
          });
}

}  // namespace orvessa
