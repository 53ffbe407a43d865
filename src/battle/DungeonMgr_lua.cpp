/*
 * Publishes the dungeon manager to Lua as the class DungeonMgr. RegisterDungeonMgr opens one
 * binder and passes it through the shared battle scene members, the flags, the scene operations
 * and the moves, then adds the instance members itself. A script call to a class function passes
 * through a thin lambda to the static C++ function of the same name, which does the work. Flags
 * are read and written in place, so scripts and the input code share the same state.
 */
#include <memory>

#include "battle/BattleSceneMgrBindings.h"
#include "battle/BattleSubsystem.h"
#include "battle/DungeonMgr.h"
#include "marches/BattleTroopsItem_lua.h"
#include "marches/MapBiology.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

namespace {

// Getter and setter work directly on the static variables, so a write takes effect at the next
// input check but runs nothing else. Setting B_INGUIDE from a script does not touch the camera,
// whereas SetGuideState sets the flag and freezes or releases the camera with it. Setting
// B_INDUNGEON_BTTALING to true keeps OnDragStart from beginning a drag; one already running goes
// on, as OnTick does not read that flag.
void BindDungeonFlags(lua::ClassBinder<DungeonMgr>& binder) {
  using M = DungeonMgr;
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
          [](bool battling) { M::B_INDUNGEON_BTTALING = battling; });
}

// The scene's entering, marches and slots.
void BindDungeonScene(lua::ClassBinder<DungeonMgr>& binder) {
  using M = DungeonMgr;
  // The quoted strings are the names scripts call, so their spelling, odd or not, has to stay even
  // if the C++ function is renamed. An `idx` is a 32-bit slot number, below 0 for the player's
  // marches; an `id` is the march's 64-bit id. The two are not interchangeable.
  binder.Static("EnterDungeon", [](const lua::LuaTable& table) { M::EnterDungeon(table); })
      .Static("RefreshDungeonStage",
              [](const lua::LuaTable& table) { M::RefreshDungeonStage(table); })
      .Static("QuitDungeon", [] { M::QuitDungeon(); })
      .Static("ClearDungeon", [] { M::ClearDungeon(); })
      .Static("CreateDungeonTroops",
              [](const lua::LuaTable& data, const lua::LuaTable& scriptTab) {
                // Returns nothing and takes no callback; a script that needs the new march or the
                // end of its loading uses AddDungeonTroops on the instance.
                M::CreateDungeonTroops(data, scriptTab);
              })
      .Static("DestroyDungeonTroops", [](int64_t id) { M::DestroyDungeonTroops(id); })
      .Static("DestroyDungeonTroopsByIdx", [](int32_t idx) { M::DestroyDungeonTroopsByIdx(idx); })
      .Static("DestroyAllDungeonTroops", [] { M::DestroyAllDungeonTroops(); })
      .Static("LuaCreatePlots", [](const lua::LuaTable& table) { M::LuaCreatePlots(table); })
      .Static("LuaClearPlots", [](const lua::LuaTable& table) { M::LuaClearPlots(table); })
      .Static("SetUpperLimit", [](int32_t limit) { M::SetUpperLimit(limit); })
      .Static("GetDungeonTroopsObject", [](int64_t id) { return M::GetDungeonTroopsObject(id); })
      .Static("GetTroopsObjById", [](int64_t id) { return M::GetTroopsObjById(id); })
      .Static("GetTroopsDirectionByIdx",
              [](int32_t idx) { return M::GetTroopsDirectionByIdx(idx); })
      .Static("GetTroopsWorldPositionByIdx",
              [](int32_t idx) { return M::GetTroopsWorldPositionByIdx(idx); })
      .Static("GetTroopsWorldPositionById",
              [](int64_t id) { return M::GetTroopsWorldPositionById(id); })
      .Static("GetTroopsDire", [](int64_t id) { return M::GetTroopsDire(id); })
      .Static("DungeonStatusToNormalStatus",
              [](int32_t code) { return M::DungeonStatusToNormalStatus(code); })
      .Static("SetDungeonTrunToTarget", [](const std::shared_ptr<ProceduralElememt>& creature) {
        // The first of two casts: a null object or one that is no MapBiology arrives as null, and
        // SetDungeonTrunToTarget then narrows the rest to dungeon marches. Whatever fails either
        // cast is ignored without an error.
        M::SetDungeonTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
      });
}

// The battle scripts' moves and the tutorial's settings.
void BindDungeonMoves(lua::ClassBinder<DungeonMgr>& binder) {
  using M = DungeonMgr;
  // The suffix does not tell slot from id by itself. UpdateSpeed, UpdateSatus and
  // UpdateTroopsSoldierData take a slot and have ById partners, while plain UpdatePath takes an id
  // and has a ByIdx partner. A slot number passed to UpdatePath is looked up as a march id.
  binder
      .Static(
          "UpdatePosition",
          [](int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback,
             bool isNotCalculateEnd) { M::UpdatePosition(idx, x, y, callback, isNotCalculateEnd); })
      .Static("UpdatePositionImmediate",
              [](int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback, bool unused) {
                // The last flag has no effect on the jump; it gives this function the same five
                // arguments as UpdatePosition.
                M::UpdatePositionImmediate(idx, x, y, callback, unused);
              })
      .Static("UpdatePositionWhenBattle",
              [](int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback) {
                // Four arguments, without a flag. The callback comes at the end of the walk, not
                // at its start, and without a heading.
                M::UpdatePositionWhenBattle(idx, x, y, callback);
              })
      .Static("UpdatePathByIdx",
              [](int32_t idx, const lua::LuaTable& points, const lua::LuaFunction& callback) {
                M::UpdatePathByIdx(idx, points, callback);
              })
      .Static("UpdatePath",
              [](int64_t id, const lua::LuaTable& points, const lua::LuaFunction& callback) {
                M::UpdatePath(id, points, callback);
              })
      .Static("UpdateSpeed", [](int32_t idx, float speed) { M::UpdateSpeed(idx, speed); })
      .Static("UpdateSpeedById", [](int64_t id, float speed) { M::UpdateSpeedById(id, speed); })
      .Static("UpdateSatus", [](int32_t idx, int32_t code) { M::UpdateSatus(idx, code); })
      .Static("UpdateSatusById", [](int64_t id, int32_t code) { M::UpdateSatusById(id, code); })
      .Static("UpdateDireById",
              [](int64_t id, float direction) { M::UpdateDireById(id, direction); })
      .Static("UpdateTroopsSoldierData",
              [](int32_t idx, const lua::LuaTable& soldiers) {
                M::UpdateTroopsSoldierData(idx, soldiers);
              })
      .Static("UpdateTroopsSoldierDataById",
              [](int64_t id, const lua::LuaTable& soldiers) {
                M::UpdateTroopsSoldierDataById(id, soldiers);
              })
      .Static(
          "SetTroopsPosition",
          [](int64_t id, const engine::Vector3& position) { M::SetTroopsPosition(id, position); })
      .Static("FreezeTime", [](bool freeze) { M::FreezeTime(freeze); })
      .Static("SetTroopsBoxEnabled",
              [](int64_t id, bool enabled) { M::SetTroopsBoxEnabled(id, enabled); })
      .Static("SetGuideState", [](bool inGuide) { M::SetGuideState(inGuide); })
      .Static("ForbiddenFingerEventActiveInGuide",
              [](bool forbidden) { M::ForbiddenFingerEventActiveInGuide(forbidden); })
      .Static("SetTroopsDragEndPointInGuide",
              [](int64_t id, const engine::Vector3& endPoint) {
                // The id is passed on but does not select a march: the point goes to every ready
                // march, and only while B_INGUIDE is set.
                M::SetTroopsDragEndPointInGuide(id, endPoint);
              })
      .Static("GetEndPointCheckDistance", &M::GetEndPointCheckDistance)
      .Static("SetEndPointCheckDistance", &M::SetEndPointCheckDistance)
      .Static("ClearPathById", [](int64_t id) { M::ClearPathById(id); });
}

}  // namespace

// A component singleton: the flags, the script operations and the hooks the creatures call are
// on the class table, the engine operations, the input handler and the fields on
// `DungeonMgr.Instance` with ':'. The creature is any streamed object; one that is no map
// creature counts as none.
void RegisterDungeonMgr(lua::LuaState& state) {
  using M = DungeonMgr;
  // The helpers defined above take this binder by reference, so what they add lands on the same
  // class.
  lua::ClassBinder<M> binder(state, "DungeonMgr");
  BindBattleSceneMgrMembers(binder);
  BindDungeonFlags(binder);
  BindDungeonScene(binder);
  BindDungeonMoves(binder);
  // These take `self`, so scripts reach them through the instance and not the class table.
  // m_currChapterCfg has a getter and no setter here: scripts read the configuration, and
  // LuaCreatePlots is what replaces it.
  binder
      .Method("AddDungeonTroops",
              [](M& self, const lua::LuaTable& data, const lua::LuaTable& scriptTab,
                 const lua::LuaFunction& callback) {
                // AddDungeonTroops expects a plain C++ function without arguments, so the script's
                // callback is wrapped first. The march is returned to the script at once, while
                // the callback waits until its units are made.
                return self.AddDungeonTroops(data, scriptTab,
                                             battle_marches::LoadOverCallback(callback));
              })
      .Property("m_currChapterCfg", [](const M& self) { return self.m_currChapterCfg(); });
}

}  // namespace orvessa
