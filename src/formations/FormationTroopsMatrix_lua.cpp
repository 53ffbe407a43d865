/*
 * Exposes the matrix class to Lua, with objects held by shared pointer. Soldier tables are
 * converted on the way in and out, so a script works on its own copies, and a script function is
 * wrapped as the native callback that Init calls once the records are made. The wrapper checks
 * that the function's Lua reference is still live before it touches the stack.
 */
#include <memory>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "formations/FormationBindings_lua.h"
#include "formations/FormationTroopsMatrix.h"
#include "formations/FormationsSubsystem.h"
#include "marches/CreatureScriptTables.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Reference.h"

namespace orvessa {

namespace formation_bindings {

FormationTroopsMatrix::UnitRecordsCallback RecordsCallbackOf(const lua::LuaFunction& callback) {
  // An empty function becomes an empty callback, which Init tests for and skips.
  if (callback.IsEmpty()) return nullptr;
  // The function is captured by value, so the wrapper does not depend on the caller's argument
  // staying alive.
  return [callback](const FormationTroopsMatrix::UnitRecords& records) {
    const std::shared_ptr<lua::Reference>& reference = callback.GetReference();
    if (!reference || !reference->IsLive()) return;
    lua_State* L = reference->Core().L();
    // Native code may call this with a full Lua stack, so a slot is reserved before the push;
    // luaL_checkstack raises a Lua error if the stack cannot grow.
    luaL_checkstack(L, 1, "formation records");
    lua::Stack<FormationTroopsMatrix::UnitRecords>::Push(L, records);
    // FromTop refers to the array just pushed, so nothing else may be pushed between the two
    // lines.
    callback.Call({lua::Value(lua::LuaTable(lua::Reference::FromTop(L)))});
  };
}

}  // namespace formation_bindings

// `FormationTroopsMatrix.New()` and `New(matrixIndex)`; `Init(index, row, rowY, startX,
// unitCount, soldiers, callback, dire, unitType)` (soldiers a table {id = count}, callback a
// function given the array of records, or nil), `GetUnitSoliders(n)` and
// `GetUnitViewSoliderID(table)` on tables {id = count}, `GetNewPosition(dire, point)`,
// `DebugInfo()`; the fields read and write as values (`soldiers` a copy, `troopUnitDatas` an
// array of the records).
void RegisterFormationTroopsMatrix(lua::LuaState& state) {
  using formation_bindings::BindPlainField;
  namespace tables = creature_script_tables;
  using M = FormationTroopsMatrix;
  lua::SharedClassBinder<M> binder(state, "FormationTroopsMatrix");
  binder
      .Static(
          "New", [] { return std::make_shared<M>(); },
          [](int32_t matrixIndex) { return std::make_shared<M>(matrixIndex); })
      .Method("Init",
              [](M& matrix, int32_t index, int32_t row, float rowY, float startX, int32_t unitCount,
                 const lua::LuaTable& soldiers, const lua::LuaFunction& callback, float dire,
                 UnitType unitType) {
                matrix.Init(index, row, rowY, startX, unitCount, tables::SoldiersOf(soldiers),
                            formation_bindings::RecordsCallbackOf(callback), dire, unitType);
              })
      .Method("GetUnitSoliders",
              [&state](M& matrix, int32_t oneUnitSoldierNum) {
                // The state is captured by reference here and in the soldiers getter, so it must
                // outlive the bound functions.
                return tables::SoldiersTable(state, matrix.GetUnitSoliders(oneUnitSoldierNum));
              })
      .Method("GetUnitViewSoliderID",
              [](const M& matrix, const lua::LuaTable& unitSoldiers) {
                return matrix.GetUnitViewSoliderID(tables::SoldiersOf(unitSoldiers));
              })
      .Method("GetNewPosition", &M::GetNewPosition)
      .Method("DebugInfo", &M::DebugInfo)
      .Property(
          "soldiers",
          [&state](const M& matrix) { return tables::SoldiersTable(state, matrix.soldiers); },
          [](M& matrix, const lua::LuaTable& table) {
            // The whole table is replaced; editing a table read earlier changes nothing in the
            // matrix until it is assigned back.
            matrix.soldiers = tables::SoldiersOf(table);
          })
      .Property(
          "troopUnitDatas", [](const M& matrix) { return matrix.troopUnitDatas; },
          [](M& matrix, const lua::LuaTable& table) {
            // This replaces the record list only; no record is rebuilt and no callback runs.
            matrix.troopUnitDatas = formation_bindings::SharedArrayOf<TroopsUnitData>(
                table, "FormationTroopsMatrix.troopUnitDatas");
          });
  // These are bare fields with no recalculation: writing index or startX leaves matrixX as it was,
  // since only Init derives it.
  BindPlainField(binder, "index", &M::index);
  BindPlainField(binder, "row", &M::row);
  BindPlainField(binder, "rowY", &M::rowY);
  BindPlainField(binder, "startX", &M::startX);
  BindPlainField(binder, "matrixX", &M::matrixX);
  BindPlainField(binder, "unitCount", &M::unitCount);
  BindPlainField(binder, "matrixIndex", &M::matrixIndex);
}

}  // namespace orvessa
