#pragma once

#include <memory>
#include <vector>

#include "formations/MonsterFormationConfig.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The unit layout a monster model template carries; the map monster builds one drawn unit per
// record. Scene field "monsterFormationConfig": none (null, or left out), or an object with
// "monsterUnitPositionConfigs", a list whose entries are null (no unit) or objects with "id",
// "lod1Active", "lod0_row", "lod0_column", "lod0_localPosition", "lod1_row", "lod1_column",
// "lod1_localPosition" (each may be left out).
class MonsterFormation : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterFormation)

 public:
  // One new placement record per non-empty position record, in list order: the unit template
  // id as viewSoldierID, the level-1 row and column, the level-1 local position for both
  // levels, kept at level 1 and marked as a monster unit. Empty without a configuration.
  std::vector<std::shared_ptr<TroopsUnitData>> GetTroopsUnits() const;
  // The editor's way in: makes the configuration when there is none and gives it these
  // position records (the records themselves, not copies, so later edits to them show).
  void EditFormationConfig(
      std::vector<std::shared_ptr<MonsterUnitPositionConfig>> monsterUnitPositionConfigs);

  std::shared_ptr<MonsterFormationConfig> monsterFormationConfig;
};

}  // namespace orvessa
