/*
 * Registers the unit, its mover and the formation status helper as Lua classes. Calls go to the
 * native methods, some through small lambdas that fix the argument list, while fields are read and
 * written in place by the two helper templates. Script callbacks become native callables on the
 * way in and read back only as true or false. Writing a field runs none of the unit's or mover's
 * own logic, so a script that wants the full effect of a change uses the method or the UnitData
 * property instead.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/lua/bindings/MathTables.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsFormationStatusHelper.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData_lua.h"
#include "marches/UnitMove.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace troops_unit_binding {

// The counterpart of BindPlainField for classes registered with ClassBinder. Owner and Field are
// deduced from the member pointer, so the conversion follows the field's declared type.
template <class Owner, class Field>
void BindComponentField(lua::ClassBinder<Owner>& binder, const std::string& name,
                        Field Owner::*member) {
  // A read hands out a copy, so a changed vector has to be assigned back as a whole to take
  // effect.
  binder.Property(
      name, [member](const Owner& owner) { return owner.*member; },
      [member](Owner& owner, Field value) { owner.*member = std::move(value); });
}

// A callback field: reads whether one is set, takes a Lua function or nil.
template <class Owner, class Callback>
void BindCallbackField(lua::ClassBinder<Owner>& binder, const std::string& name,
                       Callback Owner::*member) {
  // Because a read gives a flag and not the function, a script cannot save a handler through this
  // property and restore it later; it has to keep its own reference. Assigning replaces the
  // earlier handler, it does not add a second one.
  binder.Property(
      name, [member](const Owner& owner) { return static_cast<bool>(owner.*member); },
      [member](Owner& owner, Callback value) { owner.*member = std::move(value); });
}

// A script arrival handler: f(position) with the local position as a Vector3 table.
UnitMove::MoveEndEvent MoveEndEventOf(lua::LuaState& state, const lua::LuaFunction& function) {
  // Tested before wrapping: a lambda around an empty function would itself count as a set handler,
  // so moveEndEvent would read true and an arrival would call a function that is not there.
  if (function.IsEmpty()) return nullptr;
  // The function is captured by value because the handler is kept after this call returns. The
  // state is captured by reference and must therefore outlive each handler made here.
  return [&state, function](const engine::Vector3& position) {
    // The position is converted when the handler runs, so the script gets a table made for that
    // arrival.
    function.Call({script_tables::Vector3Value(state, position)});
  };
}

}  // namespace troops_unit_binding

// Components on the unit's object. Callbacks are Lua functions (nil for none): a turn's end
// takes the flag, a formation arrival the formation index, a formation start the distance and
// the index, the mover's arrival the local position. A callback field reads whether one is set.
void RegisterTroopsUnit(lua::LuaState& state) {
  using troops_unit_binding::BindCallbackField;
  using troops_unit_binding::BindComponentField;
  using U = TroopsUnit;
  // Kept as a named binder because the field helpers below take it by non-const reference.
  lua::ClassBinder<U> unit(state, "TroopsUnit");
  // The lambdas for SetUnitData, SetSprites and Dead spell out the exact parameters a script
  // passes. SetUnitData is also called with the data alone, by the UnitData property, and a plain
  // member pointer could not express that shorter call. IsActive and ActivatedState have no
  // setter; the active state is changed through SetActive.
  unit.Static("New", lua::ComponentConstructor<U>())
      .Method("SetUnitData", [](U& self, const std::shared_ptr<TroopsUnitData>& data,
                                const std::string& objName) { self.SetUnitData(data, objName); })
      .Method("SetSprites",
              [](U& self, const std::function<void()>& callback) { self.SetSprites(callback); })
      .Method("SetColor", &U::SetColor)
      .Method("RefreshScale", &U::RefreshScale)
      .Method("SwithShadowMode", &U::SwithShadowMode)
      .Method("SetUnitType", &U::SetUnitType)
      .Method("SetZoomCurveType", &U::SetZoomCurveType)
      .Method("SetMoveCallback", &U::SetMoveCallback)
      .Method("SetActive", &U::SetActive)
      .Method("TurnToImmediate", &U::TurnToImmediate)
      .Method("TurnTo", &U::TurnTo)
      .Method("TurnToOnBattle", &U::TurnToOnBattle)
      .Method("ToFormationPoint", &U::ToFormationPoint)
      .Method("ToFormationCoverOnBattlePoint", &U::ToFormationCoverOnBattlePoint)
      .Method("Homing", &U::Homing)
      .Method("ToMove", &U::ToMove)
      .Method("RestorePosition", &U::RestorePosition)
      .Method("UpdateAnim", &U::UpdateAnim)
      .Method("GetNewPosition", &U::GetNewPosition)
      .Method("GetNewPositionByBattle", &U::GetNewPositionByBattle)
      .Method("GetMonsterNewPosition", &U::GetMonsterNewPosition)
      .Method("GetCurrWorldPosition", &U::GetCurrWorldPosition)
      .Method("GetCurrTranPosition", &U::GetCurrTranPosition)
      .Method("GetCurrTranScale", &U::GetCurrTranScale)
      .Method("SetLod", &U::SetLod)
      .Method("Fade", &U::Fade)
      .Method("SetMonsterLod1Pos", &U::SetMonsterLod1Pos)
      .Method("Dead", [](U& self, const std::function<void()>& callback) { self.Dead(callback); })
      .Method("LossSoliderNum", &U::LossSoliderNum)
      .Method("ToEmpty", &U::ToEmpty)
      .Method("DestroyObject", &U::DestroyObject)
      .Method("LodShrink", &U::LodShrink)
      .Method("LodUnfold", &U::LodUnfold)
      .Property(
          "UnitData", [](U& self) { return self.UnitData(); },
          [](U& self, const std::shared_ptr<TroopsUnitData>& data) { self.SetUnitData(data); })
      .Property("IsActive", [](const U& self) { return self.IsActive(); })
      .Property("ActivatedState", [](const U& self) { return self.ActivatedState(); });
  BindComponentField(unit, "m_lod", &U::m_lod);
  BindComponentField(unit, "tsAnimBehaviour", &U::tsAnimBehaviour);
  BindComponentField(unit, "unitMove", &U::unitMove);
  // Assigning here only swaps the pointer, whereas assigning to "UnitData" goes through
  // SetUnitData. The record itself is shared, so edits a script makes to it are seen by the unit
  // as well.
  BindComponentField(unit, "troopsUnitData", &U::troopsUnitData);
  BindComponentField(unit, "colorReplaceHelper", &U::colorReplaceHelper);
  BindComponentField(unit, "init_position", &U::init_position);
  BindComponentField(unit, "src_position", &U::src_position);
  BindComponentField(unit, "m_root", &U::m_root);
  BindComponentField(unit, "noTSAnimBehaviour", &U::noTSAnimBehaviour);
  // Only the flag changes: setting it does not run Dead, just as setting isEmpty does not run
  // ToEmpty.
  BindComponentField(unit, "isDead", &U::isDead);
  BindComponentField(unit, "isEmpty", &U::isEmpty);
  // Stores the value without going through SetUnitType; currZoomCurveType relates to
  // SetZoomCurveType in the same way.
  BindComponentField(unit, "unitType", &U::unitType);
  // The callback's parameters come from the member's own type, so changing that type changes what
  // the Lua function receives.
  BindCallbackField(unit, "turntoEndCallback", &U::turntoEndCallback);
  BindComponentField(unit, "currZoomCurveType", &U::currZoomCurveType);
  BindCallbackField(unit, "formationPointMoveCallback", &U::formationPointMoveCallback);
  BindCallbackField(unit, "formationPointStartMoveCallback", &U::formationPointStartMoveCallback);
  BindComponentField(unit, "currTexSheetAnim", &U::currTexSheetAnim);

  lua::ClassBinder<UnitMove> mover(state, "UnitMove");
  mover.Static("New", lua::ComponentConstructor<UnitMove>())
      .Method("UpdatePosition",
              [&state](UnitMove& self, const engine::Vector3& position,
                       const lua::LuaFunction& callback) {
                // The script function is wrapped first, so an empty one reaches the mover as a
                // null handler and not as a callable that does nothing.
                self.UpdatePosition(position, troops_unit_binding::MoveEndEventOf(state, callback));
              })
      .Method("Interrupt", &UnitMove::Interrupt)
      .Property(
          "moveEndEvent", [](const UnitMove& self) { return static_cast<bool>(self.moveEndEvent); },
          [&state](UnitMove& self, const lua::LuaFunction& callback) {
            // Replaces the handler alone, with no new target; an empty function clears it.
            self.moveEndEvent = troops_unit_binding::MoveEndEventOf(state, callback);
          });
  BindComponentField(mover, "id", &UnitMove::id);
  // A raw write to the flag. UpdatePosition and Interrupt are not called by it, nor by a write to
  // newPosition.
  BindComponentField(mover, "isMove", &UnitMove::isMove);
  BindComponentField(mover, "newPosition", &UnitMove::newPosition);
  BindComponentField(mover, "m_tempCalculatePoint", &UnitMove::m_tempCalculatePoint);

  // Scripts can create this component, but no methods or fields of it are bound. A temporary
  // binder is enough, as no field helper needs it afterwards.
  lua::ClassBinder<TroopsFormationStatusHelper>(state, "TroopsFormationStatusHelper")
      .Static("New", lua::ComponentConstructor<TroopsFormationStatusHelper>());
}

}  // namespace orvessa
