#pragma once

#include <memory>
#include <vector>

#include "formations/MonsterUnitPositionConfig.h"

namespace orvessa {

// A monster's unit layout: its position records in the order the units are built. A record
// may be empty (null), which builds no unit. Shared with the scripts.
class MonsterFormationConfig {
 public:
  std::vector<std::shared_ptr<MonsterUnitPositionConfig>> monsterUnitPositionConfigs;
};

}  // namespace orvessa
