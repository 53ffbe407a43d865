#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"

namespace orvessa {

// The zoom curves as the zoom-driven components read them. Main thread only.
namespace LodCurves {

// True while a zoom-level manager lives without a curve registry (no curve can be read).
inline bool Unreadable() {
  return !ZoomCurveDefine::Instance() && SightManager::Instance();
}

// None, after the error line "<who>: there is no ZoomCurveDefine, nothing changes.".
std::optional<float> Missing(std::string_view who);

// The value of the curve `type` at the current sight distance: `defValue` without a zoom-level
// manager or without such a curve, the kept value while the distance is the one it was read at.
// When it has to be read afresh while a zoom-level manager lives without a curve registry it
// cannot be: none, after the error line of Missing, so the component leaves everything as it is
// instead of the error escaping into the zoom-level manager's notice. Inline, and without a
// registry check of its own on the way: every zoom-driven component reads its curves through it
// at each distance notice.
inline std::optional<float> Value(ZoomCurveType type, float defValue, std::string_view who) {
  try {
    return ZoomCurveDefine::GetValue(static_cast<int32_t>(type), defValue);
  } catch (const std::runtime_error&) {
    return Missing(who);
  }
}

// Whether `curve` is one of the curve types; a number that is none gives the warning
// "<who>: there is no zoom curve type <number> (on '<objectName>')".
bool IsCurveType(ZoomCurveType curve, std::string_view who, std::string_view objectName);

}  // namespace LodCurves

}  // namespace orvessa
