/*
 * Binds the component to Lua, so that scripts can create it and set its range; the jitter itself
 * still runs from OnEnable.
 */
#include "overlays/OverlaysSubsystem.h"
#include "overlays/RandomOffsetHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterRandomOffsetHelper(lua::LuaState& state) {
  using R = RandomOffsetHelper;
  lua::ClassBinder<R> binder(state, "RandomOffsetHelper");
  BindField(binder, "offsetMax", &R::offsetMax);
  binder.Static("New", lua::ComponentConstructor<R>());
}

}  // namespace orvessa
