/*
 * Exposes the component to the scripts as a class table with New and the field _camera, bound
 * under the same name as the member.
 */
#include "camera/CameraSubsystem.h"
#include "camera/WorldMapCameraController.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterWorldMapCameraController(lua::LuaState& state) {
  using W = WorldMapCameraController;
  lua::ClassBinder<W> binder(state, "WorldMapCameraController");
  BindField(binder, "_camera", &W::_camera);
  binder.Static("New", lua::ComponentConstructor<W>());
}

}  // namespace orvessa
