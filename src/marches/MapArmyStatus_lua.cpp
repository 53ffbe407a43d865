/*
 * Publishes the march status codes to Lua as a table of names, so scripts can compare statuses by
 * name with the same values the C++ code uses. The list is kept by hand beside the enum.
 */
#include "marches/MapArmyStatus.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Every name, also those that share a value with another.
void RegisterMapArmyStatus(lua::LuaState& state) {
  using S = MapArmyStatus;
  // Each entry pairs a string with its enumerator, and the compiler checks only the enumerator: a
  // misspelt string still builds, and a status added to the enum stays unknown to scripts until it
  // gets a line here. Names cannot be told apart by value: ARMY_MOVE, TRUCK_BACK and
  // INVESTIGATE_BACK all give 4, so a value does not lead back to one name.
  lua::BindEnum<MapArmyStatus>(
      state, "MapArmyStatus",
      {{"None", S::None},
       {"ARMY_STAY", S::ARMY_STAY},
       {"TRUCK_IN_HOME_BUILD", S::TRUCK_IN_HOME_BUILD},
       {"INVESTIGATE_IN_HOME_BUILD", S::INVESTIGATE_IN_HOME_BUILD},
       {"ARMY_MOVE", S::ARMY_MOVE},
       {"TRUCK_BACK", S::TRUCK_BACK},
       {"INVESTIGATE_BACK", S::INVESTIGATE_BACK},
       {"ARMY_DEAD", S::ARMY_DEAD},
       {"S_REMOVE", S::S_REMOVE},
       {"ARMY_STAY_BATTLE", S::ARMY_STAY_BATTLE},
       {"ARMY_MOVE_BATTLE", S::ARMY_MOVE_BATTLE},
       {"ARMY_REINFORCE", S::ARMY_REINFORCE},
       {"ARMY_REINFORCE_BATTLE", S::ARMY_REINFORCE_BATTLE},
       {"ARMY_COLLECT", S::ARMY_COLLECT},
       {"ARMY_COLLECT_BATTLE", S::ARMY_COLLECT_BATTLE},
       {"ARMY_BACK", S::ARMY_BACK},
       {"ARMY_RALLY", S::ARMY_RALLY},
       {"ARMY_MOVE_RALLY_GO", S::ARMY_MOVE_RALLY_GO},
       {"ARMY_MOVE_RALLY_GOATTACK", S::ARMY_MOVE_RALLY_GOATTACK},
       {"ARMY_MOVE_RALLY_BATTLE", S::ARMY_MOVE_RALLY_BATTLE},
       {"ARMY_REINFORCE_BUILDING", S::ARMY_REINFORCE_BUILDING},
       {"ARMY_REINFORCE_BUILDING_BATTLE", S::ARMY_REINFORCE_BUILDING_BATTLE},
       {"ARMY_RALLY_WAIT", S::ARMY_RALLY_WAIT},
       {"INVESTIGATE_FOG", S::INVESTIGATE_FOG},
       {"INVESTIGATE_BUILD", S::INVESTIGATE_BUILD},
       {"INVESTIGATE_IN_BUILD", S::INVESTIGATE_IN_BUILD},
       {"TRUCK_TRANSPORT", S::TRUCK_TRANSPORT},
       {"TRUCK_IN_BUILD", S::TRUCK_IN_BUILD},
       {"INVESTIGATE_EXPLOR", S::INVESTIGATE_EXPLOR},
       {"INVESTIGATE_IN_CAVE", S::INVESTIGATE_IN_CAVE}});
}

}  // namespace orvessa
