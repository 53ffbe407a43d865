/*
 * Exposes the dropdown helper to Lua as a class derived from "Dropdown", adding the marker and a
 * constructor.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DropdownHelper.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDropdownHelper(lua::LuaState& state) {
  lua::ClassBinder<DropdownHelper> binder(state, "DropdownHelper");
  // The name must match the one the base class is bound under.
  binder.Base("Dropdown");
  BindField(binder, "mark", &DropdownHelper::mark);
  binder.Static("New", lua::ComponentConstructor<DropdownHelper>());
}

}  // namespace orvessa
