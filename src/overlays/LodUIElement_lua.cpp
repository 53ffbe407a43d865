#include "overlays/LodUIElement.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLodUIElement(lua::LuaState& state) {
  lua::ClassBinder<LodUIElement>(state, "LodUIElement")
      .Static("New", lua::ComponentConstructor<LodUIElement>())
      .Property(
          "_curveType", [](const LodUIElement& element) { return element._curveType; },
          [](LodUIElement& element, ZoomCurveType curve) { element._curveType = curve; })
      .Method("ChangeCurve", &LodUIElement::ChangeCurve);
}

}  // namespace orvessa
