/*
 * Exposes Anim_NColor to Lua with a New constructor plus the StartValue and EndValue colours,
 * bound by member pointer under the names the C++ class uses.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NColor.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NColor(lua::LuaState& state) {
  lua::ClassBinder<Anim_NColor> binder(state, "Anim_NColor");
  binder.Static("New", lua::ComponentConstructor<Anim_NColor>());
  BindField(binder, "StartValue", &Anim_NColor::StartValue);
  BindField(binder, "EndValue", &Anim_NColor::EndValue);
}

}  // namespace orvessa
