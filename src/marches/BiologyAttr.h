#pragma once

#include <cstdint>
#include <string>

#include "marches/UnitType.h"

namespace orvessa {

// One entry of the unit attribute table the scripts set per drawn-unit id: how fast the unit's
// sprite animator turns and how fast the drawn unit walks.
class BiologyAttr {
 public:
  BiologyAttr() = default;
  BiologyAttr(int32_t id, UnitType unitType, float turnActionRate, float moveSpeed);

  // "BiologyAttr id:{0}, unitType:{1}, turnActionRate:{2}, moveSpeed:{3}", the kind by name.
  std::string ToString() const;

  // The id a drawn unit and its sprite animator carry.
  int32_t id = 0;
  // The kind the entry was declared for; kept and printed only.
  UnitType unitType = UnitType::Troop;
  // The animator's turning rate, used in place of its default of 100.
  float turnActionRate = 0.0f;
  // The unit's move speed in hundredths: the drawn-unit mover walks at this value times 0.01.
  float moveSpeed = 0.0f;
};

}  // namespace orvessa
