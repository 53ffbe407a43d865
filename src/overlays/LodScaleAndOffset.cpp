#include "overlays/LodScaleAndOffset.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodScaleAndOffset::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodScaleAndOffset", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LodScaleAndOffset>(); });
    info.AddField(engine::MakeField("_curveScale", &LodScaleAndOffset::_curveScale))
        .AddField(engine::MakeField("_curveOffset", &LodScaleAndOffset::_curveOffset));
    return info;
  }();
  return type;
}

void LodScaleAndOffset::ChangeCurve(ZoomCurveType newCurve, int index) {
  const auto number = static_cast<int32_t>(newCurve);
  if (!ZoomCurveTypeOf(number)) {
    engine::Debug::LogWarning("LodScaleAndOffset.ChangeCurve: there is no zoom curve type " +
                              std::to_string(number) + " (on '" + GetName() + "')");
    return;
  }
  (index == 2 ? _curveOffset : _curveScale) = newCurve;
}

}  // namespace orvessa
