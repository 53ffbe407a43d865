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

// ---- (helper "monster") the steps the monster kinds share ---------------------------------
// ---- end (helper "monster") ----------------------------------------------------------------

}  // namespace orvessa
