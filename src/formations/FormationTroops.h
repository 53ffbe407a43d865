#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"

namespace orvessa {

class TroopsItem;

// The march formation builder: lays a march's heroes and soldiers out as unit records. This
// is its least form: the heroes on row 0, then one unit per soldier id on the rows behind.
// Created on first use; main thread only.
class FormationTroops {
 public:
  static FormationTroops& Instance();

  // A new list of unit records for the march's data; an empty list without data.
  std::vector<std::shared_ptr<TroopsUnitData>> Embattle(const TroopsItem& troops, bool isInit,
                                                        UnitType unitType);
};

}  // namespace orvessa
