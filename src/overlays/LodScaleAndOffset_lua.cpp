/*
 * Opens the component to Lua with a constructor, its two public calls and its template fields. The
 * field bindings receive only member pointers, so assigning a field does not re-apply anything;
 * the new value shows at the next UpdateLod, which a script may call itself.
 */
#include "overlays/LodScaleAndOffset.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodScaleAndOffset(lua::LuaState& state) {
  using Lod = LodScaleAndOffset;
  lua::ClassBinder<Lod> binder(state, "LodScaleAndOffset");
  binder.Static("New", lua::ComponentConstructor<Lod>())
      .Method("UpdateLod", &Lod::UpdateLod)
      .Method("ChangeCurve", &Lod::ChangeCurve);
  BindField(binder, "_curveScale", &Lod::_curveScale);
  BindField(binder, "_curveOffset", &Lod::_curveOffset);
  BindField(binder, "offsetYAsix", &Lod::offsetYAsix);
  BindField(binder, "scaleRate", &Lod::scaleRate);
  BindField(binder, "offsetRate", &Lod::offsetRate);
}

}  // namespace orvessa
