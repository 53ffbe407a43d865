#pragma once

#include <cstdint>

namespace orvessa {

// What a march notification tells: the march emptied, turned, or changed its animation.
enum class TroopsItemNotifyType : int32_t {
  None = -1,
  ToEmpty = 0,
  TurnTo = 1,
  UpdateAnim = 2,
};

}  // namespace orvessa
