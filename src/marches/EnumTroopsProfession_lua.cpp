/*
 * Hands the soldier professions to the scripts as a table of named values.
 */
#include "marches/EnumTroopsProfession.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterEnumTroopsProfession(lua::LuaState& state) {
  using P = EnumTroopsProfession;
  // The pairs are listed by hand, so a new profession reaches the scripts only once it is added
  // here. The numbers come from the enum, which has no name for 0.
  lua::BindEnum<EnumTroopsProfession>(state, "EnumTroopsProfession",
                                      {{"None", P::None},
                                       {"Infantry", P::Infantry},
                                       {"Cavalry", P::Cavalry},
                                       {"Archer", P::Archer},
                                       {"StoneThrower", P::StoneThrower},
                                       {"Pikeman", P::Pikeman},
                                       {"NumAddOne", P::NumAddOne}});
}

}  // namespace orvessa
