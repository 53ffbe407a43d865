#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/BattleSubsystem.h"
#include "marches/MapBiology.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// A static class: its flags and the turn hook are on the class table. The creature is any
// streamed object; one that is no map creature counts as none.
void RegisterArenaMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "ArenaMgr")
      .StaticField(
          "B_INARENA", [] { return ArenaMgr::B_INARENA; },
          [](bool shown) { ArenaMgr::B_INARENA = shown; })
      .StaticField(
          "B_INARENA_BATTLING", [] { return ArenaMgr::B_INARENA_BATTLING; },
          [](bool battling) { ArenaMgr::B_INARENA_BATTLING = battling; })
      .Static("SetArenaTrunToTarget",
              [](const std::shared_ptr<ProceduralElememt>& creature) {
                ArenaMgr::SetArenaTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
              })
      .Static("GetIdxByTroopId",
              [](int64_t troopId) { return ArenaMgr::GetIdxByTroopId(troopId); });
}

}  // namespace orvessa
