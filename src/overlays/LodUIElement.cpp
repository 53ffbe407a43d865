#include "overlays/LodUIElement.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodUIElement::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodUIElement", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LodUIElement>(); });
    info.AddField(engine::MakeField("_curveType", &LodUIElement::_curveType));
    return info;
  }();
  return type;
}

void LodUIElement::ChangeCurve(ZoomCurveType newCurve) {
  const auto number = static_cast<int32_t>(newCurve);
  if (!ZoomCurveTypeOf(number)) {
    engine::Debug::LogWarning("LodUIElement.ChangeCurve: there is no zoom curve type " +
                              std::to_string(number) + " (on '" + GetName() + "')");
    return;
  }
  _curveType = newCurve;
}

}  // namespace orvessa
