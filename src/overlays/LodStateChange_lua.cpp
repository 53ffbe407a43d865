/*
 * Opens the component to Lua with its update call, the start flag and the target.
 */
#include "overlays/LodStateChange.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodStateChange(lua::LuaState& state) {
  using Lod = LodStateChange;
  lua::ClassBinder<Lod> binder(state, "LodStateChange");
  binder.Static("New", lua::ComponentConstructor<Lod>()).Method("UpdateLod", &Lod::UpdateLod);
  BindField(binder, "_updateOnStart", &Lod::_updateOnStart);
  // The reference is resolved at each read, so scripts get the state component itself. A newly
  // assigned target receives no step until the next one is applied.
  binder.Property(
      "_targetStateComp", [](const Lod& lod) { return lod._targetStateComp.Get(); },
      [](Lod& lod, StateChangeBaseComp* target) { lod._targetStateComp = target; });
}

}  // namespace orvessa
