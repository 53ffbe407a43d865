/*
 * Looks a curve type up by number or by exact, case-sensitive name, scanning kZoomCurveTypes in
 * order and returning nullopt when no member matches.
 */
#include "camera/ZoomCurveType.h"

namespace orvessa {

std::optional<ZoomCurveType> ZoomCurveTypeOf(int32_t value) {
  for (const ZoomCurveTypeName& member : kZoomCurveTypes) {
    if (static_cast<int32_t>(member.type) == value) return member.type;
  }
  return std::nullopt;
}

std::optional<ZoomCurveType> ZoomCurveTypeNamed(std::string_view name) {
  for (const ZoomCurveTypeName& member : kZoomCurveTypes) {
    if (member.name == name) return member.type;
  }
  return std::nullopt;
}

}  // namespace orvessa
