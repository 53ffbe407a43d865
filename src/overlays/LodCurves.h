#pragma once

#include <optional>
#include <string_view>

#include "camera/ZoomCurveType.h"

namespace orvessa {

// The zoom curves as the zoom-driven components read them. Main thread only.
namespace LodCurves {

// The value of the curve `type` at the current sight distance: `defValue` without a zoom-level
// manager or without such a curve. With a zoom-level manager but no curve registry the value
// cannot be read: none, after the error line "<who>: there is no ZoomCurveDefine, nothing
// changes.", so the component leaves everything as it is instead of the error escaping into the
// zoom-level manager's notice.
std::optional<float> Value(ZoomCurveType type, float defValue, std::string_view who);

// True while a zoom-level manager lives without a curve registry (no curve can be read).
bool Unreadable();

// Whether `curve` is one of the curve types; a number that is none gives the warning
// "<who>: there is no zoom curve type <number> (on '<objectName>')".
bool IsCurveType(ZoomCurveType curve, std::string_view who, std::string_view objectName);

}  // namespace LodCurves

}  // namespace orvessa
