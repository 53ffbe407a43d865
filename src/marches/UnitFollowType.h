#pragma once

#include <cstdint>

namespace orvessa {

// The slot kind of a drawn unit in a layout.
enum class UnitFollowType : int32_t {
  None = -1,
  Normal1 = 0,
  Head = 1,
  Flag = 2,
  Boss = 3,
  Protect = 4,
  Normal2 = 5,
  Normal3 = 6,
};

}  // namespace orvessa
