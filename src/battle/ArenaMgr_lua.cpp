#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/BattleSubsystem.h"
#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiology.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// A component singleton: the flags and the two hooks the creatures call are on the class table,
// the rest on `ArenaMgr.Instance` with ':'. The creature is any streamed object; one that is no
// map creature counts as none. `m_hit` reads and writes as its hit point.
void RegisterArenaMgr(lua::LuaState& state) {
  using M = ArenaMgr;
  lua::ClassBinder<M>(state, "ArenaMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .StaticField(
          "B_INARENA", [] { return M::B_INARENA; }, [](bool shown) { M::B_INARENA = shown; })
      .StaticField(
          "B_INARENA_BATTLING", [] { return M::B_INARENA_BATTLING; },
          [](bool battling) { M::B_INARENA_BATTLING = battling; })
      .Static("SetArenaTrunToTarget",
              [](const std::shared_ptr<ProceduralElememt>& creature) {
                M::SetArenaTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
              })
      .Static("UpdateTarget",
              [](int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
                M::UpdateTarget(idx, targetIdx, callback);
              })
      .Static("GetIdxByTroopId", [](int64_t troopId) { return M::GetIdxByTroopId(troopId); })
      .Method("AddArenaTroops",
              [](M& self, const lua::LuaTable& data, const lua::LuaTable& scriptTab,
                 const lua::LuaFunction& callback) {
                return self.AddArenaTroops(data, scriptTab, callback);
              })
      .Method("GetTroops", [](const M& self, int64_t id) { return self.GetTroops(id); })
      .Method("GetTroopsObjByIdx",
              [](const M& self, int32_t idx) { return self.GetTroopsObjByIdx(idx); })
      .Method("UpdateSelectedPlotPosition",
              [](M& self, int64_t id, const engine::Vector3& position, bool isReset) {
                self.UpdateSelectedPlotPosition(id, position, isReset);
              })
      .Property(
          "TroopsRoot", [](const M& self) { return self.TroopsRoot.Get(); },
          [](M& self, engine::Transform* root) {
            self.TroopsRoot = engine::Ref<engine::Transform>(root);
          })
      .Property(
          "m_hit", [](const M& self) { return self.m_hit.point; },
          [](M& self, const engine::Vector3& point) {
            self.m_hit = engine::RaycastHit();
            self.m_hit.point = point;
          });
}

}  // namespace orvessa
