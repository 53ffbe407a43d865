/*
 * Binds the march's status, effect, formation, movement and attack members to Lua through one
 * template, so that different march classes can share a single list of script methods. Each entry
 * is a small lambda that receives the object as `T`, converts script tables where the C++ side
 * wants its own types, fills in arguments the script does not choose, and calls the member. The
 * template only adds to a binder its caller has made. It lives in a header so that each binding
 * file can instantiate it for its own class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "marches/CreatureScriptTables.h"
#include "marches/TroopsFormationStatus.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The march's status members, on the march's class table beside its creation members: all are
// called with ':' on a march (a march, or an arena or dungeon march: `T`). Redeploy takes a soldier
// map {profession = {soldier id = count}} or nothing, UpdateTroopsData a table {soldier id =
// count}. The callback arguments of Unfold and Homing may be given and are not used.
// PlayAnimByStatus(status) is the march's own; with a second (force) argument it is the creature's
// form.
template <class T>
void BindTroopsItemStatus(lua::SharedClassBinder<T>& binder) {
  namespace tables = creature_script_tables;
  // The lambdas fix the object type to `T`, whereas a pointer to an inherited member has the type
  // of the class that declares it. They also settle overloads: PlayAnimByStatus has two, bound
  // under one name.
  binder
      .Method("ChangedStatus",
              [](T& self, int32_t status, bool isInit) { self.ChangedStatus(status, isInit); })
      .Method(
          "PlayAnimByStatus", [](T& self, int32_t status) { self.PlayAnimByStatus(status); },
          [](T& self, int32_t status, bool force) { self.PlayAnimByStatus(status, force); })
      .Method("SetMoveEffectActive",
              [](T& self, int32_t status) { self.SetMoveEffectActive(status); })
      .Method("SetMoveEffectDire", [](T& self) { self.SetMoveEffectDire(); })
      .Method("SetBattleEffectActive",
              [](T& self, int32_t status) { self.SetBattleEffectActive(status); })
      .Method("SetKingdomBuffEffectActive",
              [](T& self, bool active) { self.SetKingdomBuffEffectActive(active); })
      .Method("Unfold", [](T& self, const lua::Value& /*callback*/) { self.Unfold(nullptr); })
      .Method("Homing", [](T& self, const lua::Value& /*callback*/,
                           const lua::Value& /*flag*/) { self.Homing(nullptr, false); })
      .Method("Redeploy",
              [](T& self, const lua::LuaTable& newArmy) {
                // Null means that no new army is given, which is also how ChangedStatus calls
                // Redeploy when a fight ends. ArmyOf runs only when there is something to convert.
                self.Redeploy(newArmy.IsEmpty() ? nullptr : tables::ArmyOf(newArmy));
              })
      .Method("FormationAction",
              [](T& self, EnumTexSheetAnimType animType, TroopsFormationStatus status) {
                // Scripts can take the status argument from the table that
                // RegisterTroopsFormationStatus publishes.
                self.FormationAction(animType, status);
              })
      .Method("TurnTo", [](T& self, float direction,
                           bool isPlayWalkAnim) { self.TurnTo(direction, isPlayWalkAnim); })
      .Method("DoTurnTo", [](T& self, float direction,
                             bool isPlayWalkAnim) { self.DoTurnTo(direction, isPlayWalkAnim); })
      .Method("UpdateTroopsData",
              [](T& self, const lua::LuaTable& soldiers) {
                // The march works on a C++ soldier map, so the Lua table is converted before the
                // call: an entry [101] = 20 stands for 20 soldiers of id 101.
                self.UpdateTroopsData(tables::SoldiersOf(soldiers));
              })
      .Method("LossSoldiers", [](T& self, int32_t soldierId,
                                 int32_t num) { return self.LossSoldiers(soldierId, num); })
      .Method("WhenUnitDieOut",
              [](T& self, TroopsUnit* unit, int32_t row) { self.WhenUnitDieOut(unit, row); })
      .Method("DoFormationCoverOnBattle",
              [](T& self, float direction, TroopsUnit* unit, int32_t limit) {
                // The unit crosses as a plain pointer, here and in WhenUnitDieOut, so these
                // lambdas take no share in its lifetime.
                self.DoFormationCoverOnBattle(direction, unit, limit);
              })
      .Method("OnDead", [](T& self) { self.OnDead(); })
      .Method("ClearTroopSoldierss", [](T& self) { self.ClearTroopSoldierss(); })
      .Method("UpdateCurrPosition",
              [](T& self, int32_t x, int32_t z, bool isCurrWorldPos) {
                // In TroopsItemPositions.cpp this is the soft form: a march in battle slides to
                // the place if it has a mover, and outside battle the request is dropped while a
                // slide is running. ForceUpdateCurrPosition stops the mover and jumps there
                // instead. Both do nothing until the march is ready.
                self.UpdateCurrPosition(x, z, isCurrWorldPos);
              })
      .Method("ForceUpdateCurrPosition",
              [](T& self, int32_t x, int32_t z) { self.ForceUpdateCurrPosition(x, z); })
      .Method("UpdateSpeed", [](T& self, float speed) { self.UpdateSpeed(speed); })
      .Method("Stop", [](T& self) { self.Stop(); })
      .Method("StopMove", [](T& self) { self.StopMove(); })
      .Method("Stationed", [](T& self) { self.Stationed(); })
      .Method("Attack", [](T& self, int64_t targetId,
                           const std::string& targetType) { self.Attack(targetId, targetType); })
      .Method("GetTargetPosition", [](const T& self) { return self.GetTargetPosition(); })
      .Method("GetRowNum", [](const T& self) { return self.GetRowNum(); })
      .Method("GetOneRowColumnNum",
              [](const T& self, int32_t row) { return self.GetOneRowColumnNum(row); })
      .Method("GetNotEmptyAndNotDeadArmyUnitCount",
              [](const T& self) { return self.GetNotEmptyAndNotDeadArmyUnitCount(); })
      .Method("UnitMoveOverCallback",
              [](T& self, int32_t formationIndex) { self.UnitMoveOverCallback(formationIndex); })
      .Method("UnitStartMoveCallback", [](T& self, float distance, int32_t formationIndex) {
        // The distance comes first and the formation index second; UnitMoveOverCallback, for the
        // end of the move, takes the index alone.
        self.UnitStartMoveCallback(distance, formationIndex);
      });
}

}  // namespace orvessa
