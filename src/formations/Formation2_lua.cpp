#include <cstdint>
#include <memory>
#include <type_traits>

#include "formations/Formation2.h"
#include "formations/FormationsSubsystem.h"
#include "marches/CreatureScriptTables.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Lua.h"

// The layout is one object the scripts reach as Formation2.Instance.
template <>
struct lua::SharedClass<orvessa::Formation2> : std::true_type {};

namespace orvessa {

namespace formation2_script {

// Draws from a script's soldier table {[soldier id] = count}, walked in its traversal order,
// and writes the draw back into it: ids taken whole leave the table, the completing id keeps
// its rest.
int32_t DrawFromTable(const Formation2& layout, const lua::LuaTable& datas, int32_t getNum,
                      int32_t prof) {
  const Formation2::SoldierMap before = creature_script_tables::SoldiersOf(datas);
  Formation2::SoldierMap after = before;
  const int32_t shown = layout.GetUnitSoliderID(after, getNum, prof);
  for (const auto& [soldierId, count] : before) {
    const int32_t* left = after.Find(soldierId);
    if (!left) {
      datas.Set(soldierId, lua::Value());
    } else if (*left != count) {
      datas.Set(soldierId, lua::Value(*left));
    }
  }
  return shown;
}

}  // namespace formation2_script

// `Formation2.Instance:Embattle(march, isInit)` answers a new array of TroopsUnitData records;
// no march gives an empty array and a warning. GetUnitSoliderID draws from the script's own
// table (formation2_script::DrawFromTable); Test takes the creation table and the script table.
void RegisterFormation2(lua::LuaState& state) {
  using Records = Formation2::UnitRecords;
  lua::SharedClassBinder<Formation2>(state, "Formation2")
      .StaticField(
          "Instance",
          [] { return std::shared_ptr<Formation2>(Formation2::Instance(), [](Formation2*) {}); })
      .Method(
          "Embattle",
          [](const Formation2& layout, const std::shared_ptr<TroopsItem>& troopsItem, bool isInit) {
            if (!troopsItem) {
              engine::Debug::LogWarning("Formation2.Embattle: no march to lay out");
              return Records();
            }
            return layout.Embattle(*troopsItem, isInit);
          })
      .Method("GetScale", &Formation2::GetScale)
      .Method("GetUnitSoliderID", &formation2_script::DrawFromTable)
      .Method("GetNewPosition", &Formation2::GetNewPosition)
      .Method("Test", &Formation2::Test);
}

}  // namespace orvessa
