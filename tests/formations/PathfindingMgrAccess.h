#pragma once

#include <cstdint>
#include <vector>

#include "formations/PathItem.h"
#include "formations/PathfindingMgr.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The route-line manager's lines as the tests look at them: a registered record's points, style
// and shown flag.
struct PathfindingMgrAccess {
  static const std::vector<engine::Vector3>* Points(const PathfindingMgr& manager, int64_t id) {
    const auto record = manager.GetPathItem(id);
    return record ? &record->points() : nullptr;
  }
  static PathfindingMgr::PathType Style(const PathfindingMgr& manager, int64_t id) {
    return manager.GetPathItem(id)->m_colorType;
  }
  static bool Active(const PathfindingMgr& manager, int64_t id) {
    return manager.GetPathItem(id)->obj()->ActiveSelf();
  }
  static int FreeRecords(const PathfindingMgr& manager) {
    return manager.m_pathItemPool.GetPoolCurrCount();
  }
  static size_t PooledObjects(const PathfindingMgr& manager) {
    return manager.m_pathObjPool.size();
  }
};

}  // namespace orvessa
