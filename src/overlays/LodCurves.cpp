#include "overlays/LodCurves.h"

#include <cstdint>
#include <string>

#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "platform/engine/app/Debug.h"

namespace orvessa::LodCurves {

bool Unreadable() {
  return SightManager::Instance() && !ZoomCurveDefine::Instance();
}

std::optional<float> Value(ZoomCurveType type, float defValue, std::string_view who) {
  if (Unreadable()) {
    engine::Debug::LogError(std::string(who) + ": there is no ZoomCurveDefine, nothing changes.");
    return std::nullopt;
  }
  return ZoomCurveDefine::GetValue(static_cast<int32_t>(type), defValue);
}

bool IsCurveType(ZoomCurveType curve, std::string_view who, std::string_view objectName) {
  const auto number = static_cast<int32_t>(curve);
  if (ZoomCurveTypeOf(number)) return true;
  engine::Debug::LogWarning(std::string(who) + ": there is no zoom curve type " +
                            std::to_string(number) + " (on '" + std::string(objectName) + "')");
  return false;
}

}  // namespace orvessa::LodCurves
