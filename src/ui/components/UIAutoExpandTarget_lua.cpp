/*
 * Lets Lua create expand markers and change their group; a sizer reads the new groupId only at its
 * next refresh.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIAutoExpandTarget.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIAutoExpandTarget(lua::LuaState& state) {
  lua::ClassBinder<UIAutoExpandTarget> binder(state, "UIAutoExpandTarget");
  BindField(binder, "groupId", &UIAutoExpandTarget::groupId);
  binder.Static("New", lua::ComponentConstructor<UIAutoExpandTarget>());
}

}  // namespace orvessa
