// The march manager's soldier table: which profession each soldier id belongs to, and the unit
// zoom curve that follows from it.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "marches/TroopsMgr.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

void TroopsMgr::SetSoldierType(const lua::LuaTable& table) {
  soldierTypeDict.clear();
  table.ForEach([](const lua::Value& /*key*/, const lua::Value& entry) {
    if (entry.GetKind() != lua::Value::Kind::Table) return;
    const lua::LuaTable row = entry.AsTable();
    const int32_t soldierId = row.TryGet<int>("soldierId", 0);
    const int32_t soldierType = row.TryGet<int>("soldierType", 0);
    if (!soldierTypeDict.emplace(soldierId, soldierType).second) {
      throw std::invalid_argument("TroopsMgr.SetSoldierType: soldier id " +
                                  std::to_string(soldierId) + " is given twice");
    }
  });
}

EnumTroopsProfession TroopsMgr::GetTroopSoldierProfById(int32_t soldierId) {
  const auto found = soldierTypeDict.find(soldierId);
  if (found == soldierTypeDict.end()) return EnumTroopsProfession::None;
  return static_cast<EnumTroopsProfession>(found->second);
}

ZoomCurveType TroopsMgr::GetTroopSoliderZoom(int32_t soldierId) {
  const auto found = soldierTypeDict.find(soldierId);
  const int32_t type = found == soldierTypeDict.end() ? 0 : found->second;
  // Infantry to stone throwers have a unit curve each, right after the selection effect's.
  if (type >= static_cast<int32_t>(EnumTroopsProfession::Infantry) &&
      type <= static_cast<int32_t>(EnumTroopsProfession::StoneThrower)) {
    return static_cast<ZoomCurveType>(static_cast<int32_t>(ZoomCurveType::TroopSelectEffect) +
                                      type);
  }
  return ZoomCurveType::TroopUnit;
}

}  // namespace orvessa
