/*
 * Exposes the click reporter to Lua: its three callbacks become script-assignable fields and "New"
 * constructs one. The functions a script stores there are the ones the component calls for
 * touches, presses and releases.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIClickRaycast.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIClickRaycast(lua::LuaState& state) {
  using Raycast = UIClickRaycast;
  lua::ClassBinder<Raycast> binder(state, "UIClickRaycast");
  BindField(binder, "luaFunction", &Raycast::luaFunction);
  BindField(binder, "luaFunction_clickDown", &Raycast::luaFunction_clickDown);
  BindField(binder, "luaFunction_clickUp", &Raycast::luaFunction_clickUp);
  binder.Static("New", lua::ComponentConstructor<Raycast>());
}

}  // namespace orvessa
