/*
 * Lets Lua scripts create the rotation animation and set its angles.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NRotate.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NRotate(lua::LuaState& state) {
  using Rotate = Anim_NRotate;
  lua::ClassBinder<Rotate> binder(state, "Anim_NRotate");
  binder.Static("New", lua::ComponentConstructor<Rotate>());
  BindField(binder, "StartValue", &Rotate::StartValue);
  BindField(binder, "EndValue", &Rotate::EndValue);
  // When this is true a play ignores the StartValue angles as its starting pose and begins from
  // the ones the target has.
  BindField(binder, "UseCurrentAsStart", &Rotate::UseCurrentAsStart);
}

}  // namespace orvessa
