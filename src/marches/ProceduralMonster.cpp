/*
 * Takes an optional guide monster id from the script table and puts it into the layout's first
 * entry, leaving the remaining set-up to UnitMonster.
 */
#include "marches/ProceduralMonster.h"

#include <string>

#include "formations/MonsterFormation.h"
#include "marches/CreatureTableReads.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

ProceduralMonster::ProceduralMonster() = default;

void ProceduralMonster::SetMonsterData(int64_t id, const lua::LuaTable& param,
                                       const lua::LuaTable& scriptTab) {
  UnitMonster::SetMonsterData(id, param, scriptTab);
}

void ProceduralMonster::ReadKindKeys(const lua::LuaTable& param) {
  guideMonsterId = creature_tables::Int32Or(param, "guideMonsterId", 0);
}

bool ProceduralMonster::AdjustLayout(MonsterFormation& formation) {
  // Zero, also the default for the key, or a negative id keeps the layout as it is and still
  // counts as success.
  if (guideMonsterId <= 0) return true;
  MonsterFormationConfig* config = formation.monsterFormationConfig.get();
  // The order matters: front() on an empty list is undefined.
  if (!config || config->monsterUnitPositionConfigs.empty() ||
      !config->monsterUnitPositionConfigs.front()) {
    engine::Debug::LogWarning("Monster " + std::to_string(_id) +
                              ": the layout has no first unit for guideMonsterId " +
                              std::to_string(guideMonsterId) + "; no units are built");
    return false;
  }
  // Changes the formation's own config in place: with guideMonsterId 7 the first entry's id
  // becomes 7, later entries keep theirs.
  config->monsterUnitPositionConfigs.front()->id = guideMonsterId;
  return true;
}

}  // namespace orvessa
