#include <memory>
#include <utility>

#include "formations/FormationBindings_lua.h"
#include "formations/FormationTroopsRow.h"
#include "formations/FormationsSubsystem.h"
#include "marches/CreatureScriptTables.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// `FormationTroopsRow.New()`; `Init(index, rowSoldierData, matrixCount, startRowY, startRowX,
// dire, callback, unitType)` (soldiers a table {id = count}, callback a function given each
// matrix's array of records, or nil), `GetMatrixNeedSoldierID(n)` (a table {id = count}),
// `Destroy()`, `DebugInfo()`; the fields read and write as values (`m_rowSoldierData` a copy,
// `m_troopMatrices` an array of the row's matrices).
void RegisterFormationTroopsRow(lua::LuaState& state) {
  using formation_bindings::BindPlainField;
  namespace tables = creature_script_tables;
  using R = FormationTroopsRow;
  lua::SharedClassBinder<R> binder(state, "FormationTroopsRow");
  binder.Static("New", [] { return std::make_shared<R>(); })
      .Method("Init",
              [](R& row, int32_t index, const lua::LuaTable& rowSoldierData, int32_t matrixCount,
                 float startRowY, float startRowX, float dire, const lua::LuaFunction& callback,
                 UnitType unitType) {
                row.Init(index, tables::SoldiersOf(rowSoldierData), matrixCount, startRowY,
                         startRowX, dire, formation_bindings::RecordsCallbackOf(callback),
                         unitType);
              })
      .Method("GetMatrixNeedSoldierID",
              [&state](R& row, int32_t oneMatrixSoldierNum) {
                return tables::SoldiersTable(state,
                                             row.GetMatrixNeedSoldierID(oneMatrixSoldierNum));
              })
      .Method("Destroy", &R::Destroy)
      .Method("DebugInfo", &R::DebugInfo)
      .Property(
          "m_rowSoldierData",
          [&state](const R& row) { return tables::SoldiersTable(state, row.m_rowSoldierData); },
          [](R& row, const lua::LuaTable& table) {
            row.m_rowSoldierData = tables::SoldiersOf(table);
          })
      .Property(
          "m_troopMatrices", [](const R& row) { return row.m_troopMatrices; },
          [](R& row, const lua::LuaTable& table) {
            row.m_troopMatrices = formation_bindings::SharedArrayOf<FormationTroopsMatrix>(
                table, "FormationTroopsRow.m_troopMatrices");
          });
  BindPlainField(binder, "m_maxRowMatrixNum", &R::m_maxRowMatrixNum);
  BindPlainField(binder, "m_rowIndex", &R::m_rowIndex);
  BindPlainField(binder, "m_rowSoldierNum", &R::m_rowSoldierNum);
  BindPlainField(binder, "m_startY", &R::m_startY);
  BindPlainField(binder, "m_startX", &R::m_startX);
  BindPlainField(binder, "m_rowY", &R::m_rowY);
}

}  // namespace orvessa
