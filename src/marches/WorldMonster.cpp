#include "marches/WorldMonster.h"

#include <stdexcept>

namespace orvessa {

WorldMonster::WorldMonster() = default;

void WorldMonster::SetTroopsData(const std::shared_ptr<TroopsData>& data) {
  if (!data) {
    throw std::invalid_argument(
        "Error: troops item 'SetTroopsData' fail! The troops data is null!");
  }
  _troopsData = data;
  SetMapBiologyData(data);
}

void WorldMonster::InitFormationUnitNull() {
  troopsUnits.clear();
}

// In WorldMonsterTable.cpp (the table reads the kinds share), WorldMonsterGeneration.cpp
// (template by zoom level, generation), WorldMonsterLooks.cpp (arrivals, mover, collider tag,
// script calls, icon teardown) and WorldMonsterAnimator.cpp.

}  // namespace orvessa
