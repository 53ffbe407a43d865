#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraSubsystem.h"
#include "camera/CameraZoom.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCameraManager(lua::LuaState& state) {
  lua::ClassBinder<CameraManager>(state, "CameraManager")
      .Static("New", lua::ComponentConstructor<CameraManager>())
      .StaticField("Instance", [] { return CameraManager::Instance(); })
      .Method("MoveController", &CameraManager::MoveController)
      .Method("ZoomController", &CameraManager::ZoomController);
}

}  // namespace orvessa
