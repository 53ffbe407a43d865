#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "core/lua/GEventArgs.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The argument of a march operation on the event bus. Here: the map element a finger went down
// on, as the march manager's CheckBuild reports it: the element's id and kind and the point
// where the finger's ray hit it.
class ORVESSA_SCRIPT_TABLE TroopsOPEventArgs : public GEventArgs {
 public:
  // The hit point.
  engine::Vector3 sp;
  int64_t elemID = 0;
  int elemType = 0;
};

}  // namespace orvessa
