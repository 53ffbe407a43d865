/*
 * Binds the component for scripts: New goes through the component constructor, and cameraLook is
 * bound as a field to choose the camera.
 */
#include "overlays/CBillboardRotation.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterCBillboardRotation(lua::LuaState& state) {
  using C = CBillboardRotation;
  lua::ClassBinder<C> binder(state, "CBillboardRotation");
  BindField(binder, "cameraLook", &C::cameraLook);
  binder.Static("New", lua::ComponentConstructor<C>());
}

}  // namespace orvessa
