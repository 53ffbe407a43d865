/*
 * Exposes the render texture pair to Lua with just its link and a constructor; the texture and the
 * role flags stay private to C++.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIRenderTextureCtrl.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIRenderTextureCtrl(lua::LuaState& state) {
  using Ctrl = UIRenderTextureCtrl;
  lua::ClassBinder<Ctrl> binder(state, "UIRenderTextureCtrl");
  BindField(binder, "cameraCtrl", &Ctrl::cameraCtrl);
  binder.Static("New", lua::ComponentConstructor<Ctrl>());
}

}  // namespace orvessa
