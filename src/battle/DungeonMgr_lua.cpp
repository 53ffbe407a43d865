#include <memory>

#include "battle/BattleSceneMgrBindings.h"
#include "battle/BattleSubsystem.h"
#include "battle/DungeonMgr.h"
#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiology.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// A component singleton: the flags and the hooks the creatures call are on the class table, the
// rest on `DungeonMgr.Instance` with ':'. The creature is any streamed object; one that is no
// map creature counts as none.
void RegisterDungeonMgr(lua::LuaState& state) {
  using M = DungeonMgr;
  lua::ClassBinder<M> binder(state, "DungeonMgr");
  BindBattleSceneMgrMembers(binder);
  binder
      .StaticField(
          "B_FINGEREVENT_FORBIDDEN_INGUIDE", [] { return M::B_FINGEREVENT_FORBIDDEN_INGUIDE; },
          [](bool forbidden) { M::B_FINGEREVENT_FORBIDDEN_INGUIDE = forbidden; })
      .StaticField(
          "B_INGUIDE", [] { return M::B_INGUIDE; }, [](bool inGuide) { M::B_INGUIDE = inGuide; })
      .StaticField(
          "B_INDUNGEON", [] { return M::B_INDUNGEON; }, [](bool shown) { M::B_INDUNGEON = shown; })
      .StaticField(
          "B_INDUNGEON_BTTALING", [] { return M::B_INDUNGEON_BTTALING; },
          [](bool battling) { M::B_INDUNGEON_BTTALING = battling; })
      .Static("SetDungeonTrunToTarget",
              [](const std::shared_ptr<ProceduralElememt>& creature) {
                M::SetDungeonTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
              })
      .Static("GetEndPointCheckDistance", &M::GetEndPointCheckDistance)
      .Static("SetEndPointCheckDistance", &M::SetEndPointCheckDistance)
      .Method("AddDungeonTroops",
              [](M& self, const lua::LuaTable& data, const lua::LuaTable& scriptTab,
                 const lua::LuaFunction& callback) {
                return self.AddDungeonTroops(data, scriptTab, callback);
              })
      .Method("GetTroopsObjById",
              [](const M& self, int64_t id) { return self.GetTroopsObjById(id); })
      .Method("SetTroopsDragEndPointInGuide",
              [](M& self, int64_t id, const engine::Vector3& endPoint) {
                self.SetTroopsDragEndPointInGuide(id, endPoint);
              })
      .Method("SwitchTroopsStance",
              [](M& self, int64_t id, int32_t oldIdx, int32_t newIdx) {
                self.SwitchTroopsStance(id, oldIdx, newIdx);
              })
      .Property("plots", [](const M& self) { return self.plots(); });
}

}  // namespace orvessa
