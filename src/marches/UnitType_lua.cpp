/*
 * Publishes the unit kinds to Lua as the enum table "UnitType", so scripts can use names instead
 * of numbers.
 */
#include "marches/MarchesSubsystem.h"
#include "marches/UnitType.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterUnitType(lua::LuaState& state) {
  // The pairs are listed by hand, so a kind added to the enum reaches scripts only when added here
  // too.
  lua::BindEnum<UnitType>(state, "UnitType",
                          {{"None", UnitType::None},
                           {"Troop", UnitType::Troop},
                           {"Monster", UnitType::Monster},
                           {"Transport", UnitType::Transport},
                           {"Scout", UnitType::Scout},
                           {"Arena", UnitType::Arena},
                           {"Dungeon", UnitType::Dungeon},
                           {"Guide", UnitType::Guide}});
}

}  // namespace orvessa
