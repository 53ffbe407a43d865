/*
 * Publishes the arena manager to the Lua scripts under the name "ArenaMgr". Registration goes
 * through one binder: first the members bound by the shared scene-manager helper, then the static
 * flags and operations, then one method on the instance. The lambdas hold no logic beyond
 * converting arguments, so checks for empty slots, missing marches and a missing manager are left
 * to the functions they call. The flags are read and written straight on the C++ statics, so a
 * change by a script is seen at once by the input code.
 */
#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/BattleSceneMgrBindings.h"
#include "battle/BattleSubsystem.h"
#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiology.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

namespace {

// The script operations and flags, on the class table.
void BindArenaStatics(lua::ClassBinder<ArenaMgr>& binder) {
  using M = ArenaMgr;
  // The strings are what scripts look up, so odd spellings such as "UpdateSatus" must stay as they
  // are even if the C++ names change. Assigning a flag only stores the value; it does not run
  // EnterArena or SetArenaBattleState.
  binder
      .StaticField(
          "B_INARENA", [] { return M::B_INARENA; }, [](bool shown) { M::B_INARENA = shown; })
      .StaticField(
          "B_INARENA_BATTLING", [] { return M::B_INARENA_BATTLING; },
          [](bool battling) { M::B_INARENA_BATTLING = battling; })
      .StaticField(
          "B_LOADED", [] { return M::B_LOADED; }, [](bool loaded) { M::B_LOADED = loaded; })
      .Static("EnterArena", [](const lua::LuaTable& table) { M::EnterArena(table); })
      .Static("QuitArena", [] { M::QuitArena(); })
      .Static("ClearArena", [] { M::ClearArena(); })
      .Static("CreateArenaTroops",
              [](const lua::LuaTable& data, const lua::LuaTable& scriptTab) {
                // The block body returns nothing, so a script gets no result from this call.
                // Lambdas written with "return", such as the one for GetIdxByTroopId, do pass
                // their result back.
                M::CreateArenaTroops(data, scriptTab);
              })
      .Static("DestroyArenaTroops", [](int64_t id) { M::DestroyArenaTroops(id); })
      .Static("DestroyArenaTroopsByIdx", [](int32_t idx) { M::DestroyArenaTroopsByIdx(idx); })
      .Static("DestroyAllArenaTroops", [] { M::DestroyAllArenaTroops(); })
      .Static("LuaCreatePlots", [](const lua::LuaTable& table) { M::LuaCreatePlots(table); })
      .Static("LuaClearPlots", [](const lua::LuaTable& table) { M::LuaClearPlots(table); })
      .Static("SetUpperLimit", [](int32_t limit) { M::SetUpperLimit(limit); })
      .Static("SetArenaBattleState", [](bool battling) { M::SetArenaBattleState(battling); })
      .Static("UpdatePosition",
              [](int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback,
                 bool isDoTurnTo) { M::UpdatePosition(idx, x, y, callback, isDoTurnTo); })
      .Static("UpdatePathByIdx",
              [](int32_t idx, const lua::LuaTable& points, const lua::LuaFunction& callback) {
                // The callback is handed on even if the script gave no function; CallWithDirection
                // tests for that before calling it.
                M::UpdatePathByIdx(idx, points, callback);
              })
      .Static("UpdateSpeed", [](int32_t idx, float speed) { M::UpdateSpeed(idx, speed); })
      .Static("UpdateSatus", [](int32_t idx, int32_t code) { M::UpdateSatus(idx, code); })
      .Static("UpdateDireById",
              [](int64_t id, float direction) { M::UpdateDireById(id, direction); })
      .Static("UpdateTroopsSoldierData",
              [](int32_t idx, const lua::LuaTable& soldiers) {
                M::UpdateTroopsSoldierData(idx, soldiers);
              })
      .Static("StopMove", [](int32_t idx) { M::StopMove(idx); })
      .Static("GetAllTroopsObjs",
              [](const lua::LuaTable& table) { return M::GetAllTroopsObjs(table); })
      .Static("GetArenaTroopsObject", [](int64_t id) { return M::GetArenaTroopsObject(id); })
      .Static("GetTroopsDirectionByIdx",
              [](int32_t idx) { return M::GetTroopsDirectionByIdx(idx); })
      .Static("GetTroopsWorldPositionByIdx",
              [](int32_t idx) { return M::GetTroopsWorldPositionByIdx(idx); })
      .Static("ArenaStatusToNormalStatus",
              [](int32_t code) { return M::ArenaStatusToNormalStatus(code); })
      .Static("SetArenaTrunToTarget",
              [](const std::shared_ptr<ProceduralElememt>& creature) {
                // The shared pointer argument keeps the creature alive for the length of the call,
                // so a raw pointer is enough here. A null from the cast fails the march test in
                // SetArenaTrunToTarget, and no event is emitted.
                M::SetArenaTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
              })
      .Static("GetIdxByTroopId", [](int64_t troopId) { return M::GetIdxByTroopId(troopId); });
}

}  // namespace

// A component singleton: the flags and the script operations are on the class table, the
// engine operations, the input handler and the fields on `ArenaMgr.Instance` with ':'. The
// creature is any streamed object; one that is no map creature counts as none.
void RegisterArenaMgr(lua::LuaState& state) {
  using M = ArenaMgr;
  // Both helpers take this binder by reference, so that their members land on the same class as
  // the method added below.
  lua::ClassBinder<M> binder(state, "ArenaMgr");
  BindBattleSceneMgrMembers(binder);
  BindArenaStatics(binder);
  binder.Method(
      "AddArenaTroops", [](M& self, const lua::LuaTable& data, const lua::LuaTable& scriptTab,
                           const lua::LuaFunction& callback) {
        // LoadOverCallback turns the Lua function into a plain C++ one that calls it with true, or
        // into an empty one if the script gave none. The result of AddArenaTroops goes back to the
        // script, unlike that of CreateArenaTroops.
        return self.AddArenaTroops(data, scriptTab, battle_marches::LoadOverCallback(callback));
      });
}

}  // namespace orvessa
