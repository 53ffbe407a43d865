#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Internal.h"
#include "core/lua/GEventArgs.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Called at the end of a march operation with the end point, two ids and a kind.
using TroopsOPEndCallback = std::function<void(const engine::Vector3&, int64_t, int64_t, int)>;

// The argument of a march operation on the event bus: the start and end point, the march, the
// callback at its end and the map element it aims at. The march manager's CheckBuild reports
// the element a finger went down on: its id and kind, and the hit point in `sp` and `ep`.
class ORVESSA_SCRIPT_TABLE TroopsOPEventArgs : public GEventArgs {
 public:
  engine::Vector3 sp;
  engine::Vector3 ep;
  int64_t troopsID = 0;
  TroopsOPEndCallback endCallback;
  int64_t elemID = 0;
  int elemType = 0;
};

// A march operation with several steps: the fields of one operation and the list of the steps.
class ORVESSA_SCRIPT_TABLE TroopsMSOPEventArgs : public GEventArgs {
 public:
  engine::Vector3 sp;
  engine::Vector3 ep;
  int64_t troopsID = 0;
  TroopsOPEndCallback endCallback;
  std::vector<std::shared_ptr<TroopsOPEventArgs>> msopList;
};

}  // namespace orvessa
