/*
 * Opens LodScale to Lua. The two fields are bound by member pointer alone, so after assigning one
 * a script calls UpdateLod if the change has to show before the next distance change.
 */
#include "overlays/LodScale.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodScale(lua::LuaState& state) {
  lua::ClassBinder<LodScale> binder(state, "LodScale");
  binder.Static("New", lua::ComponentConstructor<LodScale>())
      .Method("UpdateLod", &LodScale::UpdateLod)
      .Method("ResetCurveType", &LodScale::ResetCurveType);
  BindField(binder, "_curveType", &LodScale::_curveType);
  BindField(binder, "_scaleRate", &LodScale::_scaleRate);
}

}  // namespace orvessa
