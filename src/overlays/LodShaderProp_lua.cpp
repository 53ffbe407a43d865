/*
 * Opens the shader global's component to Lua. Assigning another `_propName` moves later writes to
 * the new name, while the global under the old name keeps the last value written to it.
 */
#include "overlays/LodShaderProp.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodShaderProp(lua::LuaState& state) {
  lua::ClassBinder<LodShaderProp> binder(state, "LodShaderProp");
  binder.Static("New", lua::ComponentConstructor<LodShaderProp>())
      .Method("UpdateLod", &LodShaderProp::UpdateLod)
      .Method("ResetCurveType", &LodShaderProp::ResetCurveType);
  BindField(binder, "_curveType", &LodShaderProp::_curveType);
  BindField(binder, "_propName", &LodShaderProp::_propName);
}

}  // namespace orvessa
