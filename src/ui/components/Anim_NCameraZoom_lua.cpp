/*
 * Exposes Anim_NCameraZoom to Lua with a New constructor plus StartValue and EndValue, bound by
 * member pointer under the names the C++ class uses for them.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NCameraZoom.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NCameraZoom(lua::LuaState& state) {
  using Zoom = Anim_NCameraZoom;
  lua::ClassBinder<Zoom> binder(state, "Anim_NCameraZoom");
  binder.Static("New", lua::ComponentConstructor<Zoom>());
  BindField(binder, "StartValue", &Zoom::StartValue);
  BindField(binder, "EndValue", &Zoom::EndValue);
}

}  // namespace orvessa
