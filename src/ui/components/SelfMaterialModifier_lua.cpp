/*
 * Lets Lua scripts create the component, set its material and flag, and request either change
 * directly.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfMaterialModifier.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfMaterialModifier(lua::LuaState& state) {
  using Modifier = SelfMaterialModifier;
  lua::ClassBinder<Modifier> binder(state, "SelfMaterialModifier");
  BindField(binder, "material", &Modifier::material);
  // Only OnStart reads this flag, so setting it later changes nothing, and ChangeMaterial works
  // whatever its value.
  BindField(binder, "fixSkeletonAlpha", &Modifier::fixSkeletonAlpha);
  binder.Static("New", lua::ComponentConstructor<Modifier>())
      .Method("ChangeMaterial", &Modifier::ChangeMaterial)
      .Method("ChangeShader2", &Modifier::ChangeShader2);
}

}  // namespace orvessa
