/*
 * Makes the zoom-driven lift available to Lua scripts, with its constructor, its methods and its
 * template fields.
 */
#include "overlays/LodOffsetYZ.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodOffsetYZ(lua::LuaState& state) {
  lua::ClassBinder<LodOffsetYZ> binder(state, "LodOffsetYZ");
  binder.Static("New", lua::ComponentConstructor<LodOffsetYZ>())
      .Method("UpdateLod", &LodOffsetYZ::UpdateLod)
      .Method("ChangeCurve", &LodOffsetYZ::ChangeCurve);
  // Writing these fields moves nothing by itself; the position follows at the next UpdateLod.
  BindField(binder, "_curveOffsetY", &LodOffsetYZ::_curveOffsetY);
  BindField(binder, "_curveOffsetZ", &LodOffsetYZ::_curveOffsetZ);
  BindField(binder, "offsetRate", &LodOffsetYZ::offsetRate);
}

}  // namespace orvessa
