/*
 * Opens the element to Lua, with its draw types as the enum "LodUIElement.DrawType". No update
 * call is bound: a field assigned by a script shows only once OnTick meets a different sight
 * distance, so with a still camera nothing moves.
 */
#include "core/lua/bindings/MathTables.h"
#include "overlays/LodUIElement.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterLodUIElement(lua::LuaState& state) {
  using Draw = LodUIElement::DrawType;
  lua::BindEnum<Draw>(
      state, "LodUIElement.DrawType",
      {{"OffsetY", Draw::OffsetY}, {"FollowTargetOffsetZ", Draw::FollowTargetOffsetZ}});
  lua::ClassBinder<LodUIElement> binder(state, "LodUIElement");
  binder.Static("New", lua::ComponentConstructor<LodUIElement>())
      .Method("ChangeCurve", &LodUIElement::ChangeCurve);
  BindField(binder, "_curveType", &LodUIElement::_curveType);
  // A script can assign a new offset without undoing the old one, because the next placement takes
  // out what was added before.
  BindField(binder, "_offset", &LodUIElement::_offset);
  BindField(binder, "_drawType", &LodUIElement::_drawType);
}

}  // namespace orvessa
