/*
 * Gives Lua scripts the sync component with a constructor and its two settings, which the
 * component reads afresh in each late tick, so a change needs no further call.
 */
#include "overlays/CTransformSync.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterCTransformSync(lua::LuaState& state) {
  using C = CTransformSync;
  lua::ClassBinder<C> binder(state, "CTransformSync");
  BindField(binder, "_target", &C::_target);
  BindField(binder, "_syncScale", &C::_syncScale);
  binder.Static("New", lua::ComponentConstructor<C>());
}

}  // namespace orvessa
