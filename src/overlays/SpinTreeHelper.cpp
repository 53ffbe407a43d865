#include "overlays/SpinTreeHelper.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& SpinTreeHelper::StaticType() {
  static const engine::TypeInfo type("SpinTreeHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SpinTreeHelper>(); });
  return type;
}

void SpinTreeHelper::SetTileSpinAngle(float /*tileRotation*/) {}

void SpinTreeHelper::UpdateRotationByProp() {}

}  // namespace orvessa
