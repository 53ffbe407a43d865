#include "overlays/LodScaleAndOffset.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodScaleAndOffset(lua::LuaState& state) {
  using Lod = LodScaleAndOffset;
  lua::ClassBinder<Lod>(state, "LodScaleAndOffset")
      .Static("New", lua::ComponentConstructor<Lod>())
      .Property(
          "_curveScale", [](const Lod& lod) { return lod._curveScale; },
          [](Lod& lod, ZoomCurveType curve) { lod._curveScale = curve; })
      .Property(
          "_curveOffset", [](const Lod& lod) { return lod._curveOffset; },
          [](Lod& lod, ZoomCurveType curve) { lod._curveOffset = curve; })
      .Method("ChangeCurve", &Lod::ChangeCurve);
}

}  // namespace orvessa
