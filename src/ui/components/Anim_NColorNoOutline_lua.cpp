/*
 * Exposes Anim_NColorNoOutline to Lua with a New constructor and its two colours. The recorded
 * text colour is not bound, but playing a text changes the StartValue that scripts read.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NColorNoOutline.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NColorNoOutline(lua::LuaState& state) {
  lua::ClassBinder<Anim_NColorNoOutline> binder(state, "Anim_NColorNoOutline");
  binder.Static("New", lua::ComponentConstructor<Anim_NColorNoOutline>());
  BindField(binder, "StartValue", &Anim_NColorNoOutline::StartValue);
  BindField(binder, "EndValue", &Anim_NColorNoOutline::EndValue);
}

}  // namespace orvessa
