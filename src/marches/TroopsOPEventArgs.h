#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
  TroopsOPEventArgs() = default;
  explicit TroopsOPEventArgs(int64_t troopsID);
  // A map element's operation: its id and kind, the start and end point.
  TroopsOPEventArgs(int64_t elemID, int elemType, const engine::Vector3& sp,
                    const engine::Vector3& ep);
  TroopsOPEventArgs(int64_t troopsID, const engine::Vector3& sp, const engine::Vector3& ep,
                    TroopsOPEndCallback endCallback = {});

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
  TroopsMSOPEventArgs() = default;
  // Keeps the given list itself.
  explicit TroopsMSOPEventArgs(std::vector<std::shared_ptr<TroopsOPEventArgs>> list);

  engine::Vector3 sp;
  engine::Vector3 ep;
  int64_t troopsID = 0;
  TroopsOPEndCallback endCallback;
  std::vector<std::shared_ptr<TroopsOPEventArgs>> msopList;
};

// The record's text form: writes the warning line "~~ TroopsOPEventArgs sp:.., ep:..,
// troopsID:.., elemID:.., elemType:.." and gives the record's type name. The records live on the
// internal bus only, so this stays beside the class rather than on the scripts' tables.
std::string ToString(const TroopsOPEventArgs& args);

}  // namespace orvessa
