/*
 * Holds the out-of-line warning and error paths of the zoom curve helpers, which report a problem
 * under the caller's name and let the component carry on.
 */
#include "overlays/LodCurves.h"

#include <string>

#include "platform/engine/app/Debug.h"

namespace orvessa::LodCurves {

std::optional<float> Missing(std::string_view who) {
  engine::Debug::LogError(std::string(who) + ": there is no ZoomCurveDefine, nothing changes.");
  return std::nullopt;
}

bool IsCurveType(ZoomCurveType curve, std::string_view who, std::string_view objectName) {
  const auto number = static_cast<int32_t>(curve);
  // The enum may hold any number, for instance from a template, so the number itself is looked up.
  if (ZoomCurveTypeOf(number)) return true;
  engine::Debug::LogWarning(std::string(who) + ": there is no zoom curve type " +
                            std::to_string(number) + " (on '" + std::string(objectName) + "')");
  return false;
}

}  // namespace orvessa::LodCurves
