#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/BattleSceneMgrBindings.h"
#include "battle/BattleSubsystem.h"
#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiology.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// A component singleton: the flags and the hooks the creatures and scripts call are on the
// class table, the rest on `ArenaMgr.Instance` with ':'. The creature is any streamed object;
// one that is no map creature counts as none.
void RegisterArenaMgr(lua::LuaState& state) {
  using M = ArenaMgr;
  lua::ClassBinder<M> binder(state, "ArenaMgr");
  BindBattleSceneMgrMembers(binder);
  binder
      .StaticField(
          "B_INARENA", [] { return M::B_INARENA; }, [](bool shown) { M::B_INARENA = shown; })
      .StaticField(
          "B_INARENA_BATTLING", [] { return M::B_INARENA_BATTLING; },
          [](bool battling) { M::B_INARENA_BATTLING = battling; })
      .Static("SetArenaTrunToTarget",
              [](const std::shared_ptr<ProceduralElememt>& creature) {
                M::SetArenaTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
              })
      .Static("GetIdxByTroopId", [](int64_t troopId) { return M::GetIdxByTroopId(troopId); })
      .Method("AddArenaTroops",
              [](M& self, const lua::LuaTable& data, const lua::LuaTable& scriptTab,
                 const lua::LuaFunction& callback) {
                return self.AddArenaTroops(data, scriptTab, callback);
              });
}

}  // namespace orvessa
