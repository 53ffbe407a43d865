#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/Anim_NColorAll.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterAnim_NColorAll(lua::LuaState& state) {
  lua::ClassBinder<Anim_NColorAll> binder(state, "Anim_NColorAll");
  binder.Static("New", lua::ComponentConstructor<Anim_NColorAll>());
  BindField(binder, "StartValue", &Anim_NColorAll::StartValue);
  BindField(binder, "EndValue", &Anim_NColorAll::EndValue);
}

}  // namespace orvessa
