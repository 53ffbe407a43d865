#pragma once

#include <cstdint>

namespace orvessa {

// The professions of soldiers: the keys of a march's soldier map and the soldier types of the
// march manager's soldier table.
enum class EnumTroopsProfession : int32_t {
  None = -1,
  Infantry = 1,
  Cavalry = 2,
  Archer = 3,
  StoneThrower = 4,
  Pikeman = 5,
  NumAddOne = 6,
};

}  // namespace orvessa
