/*
 * Publishes the formation statuses to Lua as an enum table, giving scripts names for the status
 * FormationAction takes. The strings are what scripts see: renaming a C++ value leaves them alone,
 * while a new value must be listed here.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "marches/CreatureScriptTables.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsFormationStatus.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTroopsFormationStatus(lua::LuaState& state) {
  lua::BindEnum<TroopsFormationStatus>(
      state, "TroopsFormationStatus",
      {{"TurnTo", TroopsFormationStatus::TurnTo},
       {"UnfoldAtking", TroopsFormationStatus::UnfoldAtking},
       {"UnfoldAtkingOver", TroopsFormationStatus::UnfoldAtkingOver},
       {"ShrinkAtking", TroopsFormationStatus::ShrinkAtking},
       {"Normal", TroopsFormationStatus::Normal},
       {"None", TroopsFormationStatus::None}});
}

}  // namespace orvessa
