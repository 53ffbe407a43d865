/*
 * Lets Lua scripts construct an Anim_TargetModifier, set up its target and widget, and call Change
 * to pass the one on to the other.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_TargetModifier.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_TargetModifier(lua::LuaState& state) {
  using Modifier = Anim_TargetModifier;
  lua::ClassBinder<Modifier> binder(state, "Anim_TargetModifier");
  BindField(binder, "target", &Modifier::target);
  BindField(binder, "widget", &Modifier::widget);
  binder.Static("New", lua::ComponentConstructor<Modifier>()).Method("Change", &Modifier::Change);
}

}  // namespace orvessa
