/*
 * Scales its object evenly on all three axes by a zoom curve's value, and leaves the scale alone
 * when no value can be read.
 */
#include "overlays/LodScale.h"

#include <memory>
#include <optional>

#include "overlays/LodCurves.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodScale::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodScale", &LodBase::StaticType(),
                          [] { return std::make_unique<LodScale>(); });
    info.AddField(engine::MakeField("_curveType", &LodScale::_curveType))
        .AddField(engine::MakeField("_scaleRate", &LodScale::_scaleRate));
    return info;
  }();
  return type;
}

void LodScale::UpdateLod() {
  const std::optional<float> value = LodCurves::Value(_curveType, 1.0f, "LodScale.UpdateLod");
  if (!value) return;
  // The scale is replaced, not multiplied up, so repeated calls do not build up: a curve value of
  // 0.8 with a _scaleRate of 1.5 gives 1.2 on each axis.
  GetTransform()->SetLocalScale(engine::Vector3::One() * (*value * _scaleRate));
}

}  // namespace orvessa
