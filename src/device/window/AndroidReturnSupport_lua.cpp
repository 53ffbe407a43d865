#include "device/DeviceSubsystem.h"
#include "device/window/AndroidReturnSupport.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterAndroidReturnSupport(lua::LuaState& state) {
  lua::ClassBinder<AndroidReturnSupport>(state, "AndroidReturnSupport")
      .StaticField("Instance", [] { return AndroidReturnSupport::Instance(); })
      .Static("New", [](engine::SceneObject* sceneObject) {
        return AndroidReturnSupport::New(sceneObject);
      });
}

}  // namespace orvessa
