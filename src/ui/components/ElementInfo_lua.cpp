/*
 * Gives Lua a constructor for ElementInfo and its text as a property; assigning it stores the
 * string and triggers nothing else.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/ElementInfo.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterElementInfo(lua::LuaState& state) {
  lua::ClassBinder<ElementInfo> binder(state, "ElementInfo");
  BindField(binder, "info", &ElementInfo::info);
  binder.Static("New", lua::ComponentConstructor<ElementInfo>());
}

}  // namespace orvessa
