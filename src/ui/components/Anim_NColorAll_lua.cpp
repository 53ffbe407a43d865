/*
 * Exposes Anim_NColorAll to Lua with a New constructor plus the StartValue and EndValue colours,
 * bound by member pointer under the names the C++ class uses.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NColorAll.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NColorAll(lua::LuaState& state) {
  lua::ClassBinder<Anim_NColorAll> binder(state, "Anim_NColorAll");
  binder.Static("New", lua::ComponentConstructor<Anim_NColorAll>());
  BindField(binder, "StartValue", &Anim_NColorAll::StartValue);
  BindField(binder, "EndValue", &Anim_NColorAll::EndValue);
}

}  // namespace orvessa
