/*
 * Lets Lua create the attachment marker and read or assign its "dummy" reference; the component
 * has no behaviour to bind beyond that.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIDummyComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIDummyComp(lua::LuaState& state) {
  lua::ClassBinder<UIDummyComp> binder(state, "UIDummyComp");
  BindField(binder, "dummy", &UIDummyComp::dummy);
  binder.Static("New", lua::ComponentConstructor<UIDummyComp>());
}

}  // namespace orvessa
