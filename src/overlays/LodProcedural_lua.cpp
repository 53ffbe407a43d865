/*
 * Opens the streaming-range driver to Lua scripts, with its constructor, its update step and its
 * curve choices.
 */
#include "overlays/LodProcedural.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodProcedural(lua::LuaState& state) {
  lua::ClassBinder<LodProcedural> binder(state, "LodProcedural");
  binder.Static("New", lua::ComponentConstructor<LodProcedural>())
      .Method("UpdateLod", &LodProcedural::UpdateLod);
  // A new curve choice reaches the streaming manager at the next UpdateLod that runs while the
  // component is enabled.
  BindField(binder, "_curveType", &LodProcedural::_curveType);
  BindField(binder, "_curveTypeB", &LodProcedural::_curveTypeB);
}

}  // namespace orvessa
