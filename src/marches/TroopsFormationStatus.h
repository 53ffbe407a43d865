#pragma once

#include <cstdint>

namespace orvessa {

// A formation action the scripts ask a march for.
enum class TroopsFormationStatus : int32_t {
  TurnTo = 0,
  UnfoldAtking = 1,
  UnfoldAtkingOver = 2,
  ShrinkAtking = 3,
  Normal = 4,
  None = 5,
};

}  // namespace orvessa
