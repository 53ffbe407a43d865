#pragma once

#include <cstdint>
#include <vector>

#include "formations/PathfindingMgr.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The route-line manager's lines as the tests look at them.
struct PathfindingMgrAccess {
  static const std::vector<engine::Vector3>* Points(const PathfindingMgr& manager, int64_t id) {
    const auto found = manager._lines.find(id);
    return found == manager._lines.end() ? nullptr : &found->second.points;
  }
  static PathfindingMgr::PathType Style(const PathfindingMgr& manager, int64_t id) {
    return manager._lines.at(id).style;
  }
  static bool Active(const PathfindingMgr& manager, int64_t id) {
    return manager._lines.at(id).active;
  }
};

}  // namespace orvessa
