#pragma once

#include <cstddef>

#include "overlays/DaynightMgr.h"

namespace orvessa {

// The day-and-night manager's running state that the scene does not show.
struct DaynightMgrAccess {
  static bool Thundering(const DaynightMgr& m) { return m._isThundering; }
  static bool Blending(const DaynightMgr& m) { return m._isMainUpdating; }
  static size_t Controllers(const DaynightMgr& m) { return m._drakCtrls.size(); }
};

}  // namespace orvessa
