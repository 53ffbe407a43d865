#pragma once

#include <cstdint>

namespace orvessa {

// The footprint class of a map object, read by the tip circles of moving mode and by the
// clearing of the forest around it.
enum class ElementSizeType : int32_t {
  None = 0,
  City = 1,
  Element = 2,
  Monster = 3,
  ElementLittle = 4,
  MonsterBoss = 5,
};

}  // namespace orvessa
