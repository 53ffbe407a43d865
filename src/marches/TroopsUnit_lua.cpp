#include "marches/MarchesSubsystem.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A component on the unit's object; a turn's end callback is a Lua function taking the flag
// (nil for none).
void RegisterTroopsUnit(lua::LuaState& state) {
  using U = TroopsUnit;
  lua::ClassBinder<U>(state, "TroopsUnit")
      .Static("New", lua::ComponentConstructor<U>())
      .Method("UpdateAnim", &U::UpdateAnim)
      .Method("SetColor", &U::SetColor)
      .Method("SwithShadowMode", &U::SwithShadowMode)
      .Method("TurnTo", &U::TurnTo)
      .Method("TurnToImmediate", &U::TurnToImmediate)
      .Method("DestroyObject", &U::DestroyObject)
      .Property(
          "currTexSheetAnim", [](const U& unit) { return unit.currTexSheetAnim; },
          [](U& unit, EnumTexSheetAnimType kind) { unit.currTexSheetAnim = kind; });
}

}  // namespace orvessa
