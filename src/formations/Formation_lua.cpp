#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "formations/Formation.h"
#include "formations/FormationsSubsystem.h"
#include "marches/TroopsData_lua.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Lua.h"

// The layout is one object the scripts reach as Formation.Instance.
template <>
struct lua::SharedClass<orvessa::Formation> : std::true_type {};

namespace orvessa {

namespace formation_script {

// A row description as a table keyed by row number from 0: {[0] = {profession = , count = },
// ...}.
lua::LuaTable RowsTable(lua::LuaState& state, const Formation::RowAndProf& rows) {
  lua::LuaTable table = state.NewTable();
  int64_t rowNumber = 0;
  for (const Formation::ProfessionRow& row : rows) {
    lua::LuaTable entry = state.NewTable();
    entry.Set("profession", lua::Value(row.profession));
    entry.Set("count", lua::Value(row.count));
    table.Set(rowNumber++, lua::Value(entry));
  }
  return table;
}

}  // namespace formation_script

// `Formation.Instance:Embattle(march, isInit)` answers a new array of TroopsUnitData records; no
// march gives an empty array and a warning. The row queries answer row descriptions as tables
// keyed by row number (formation_script::RowsTable); GetNewPosition takes and answers vectors.
void RegisterFormation(lua::LuaState& state) {
  using Records = Formation::UnitRecords;
  lua::SharedClassBinder<Formation>(state, "Formation")
      .StaticField(
          "Instance",
          [] { return std::shared_ptr<Formation>(Formation::Instance(), [](Formation*) {}); })
      .Method(
          "Embattle",
          [](const Formation& layout, const std::shared_ptr<TroopsItem>& troopsItem, bool isInit) {
            if (!troopsItem) {
              engine::Debug::LogWarning("Formation.Embattle: no march to lay out");
              return Records();
            }
            return layout.Embattle(*troopsItem, isInit);
          })
      .Method("GetOneRowSoldierMaxNum", &Formation::GetOneRowSoldierMaxNum)
      .Method("GetOneRowStanceMaxNum", &Formation::GetOneRowStanceMaxNum)
      .Method(
          "GetRowAndProf",
          [&state](const Formation& layout, const TroopsData& datas, int32_t oneRowSoldierMaxNum) {
            return formation_script::RowsTable(state,
                                               layout.GetRowAndProf(datas, oneRowSoldierMaxNum));
          })
      .Method("GetRowAndProfMax",
              [&state](const Formation& layout, const TroopsData& datas) {
                return formation_script::RowsTable(state, layout.GetRowAndProfMax(datas));
              })
      .Method("GetNewPosition", &Formation::GetNewPosition);
}

}  // namespace orvessa
