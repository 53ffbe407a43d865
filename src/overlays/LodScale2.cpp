/*
 * Scales the object by a curve stored on the component itself, which also serves as its one
 * template field here, instead of by a curve looked up by type.
 */
#include "overlays/LodScale2.h"

#include <memory>

#include "camera/SightManager.h"
#include "overlays/CurveField.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

const engine::TypeInfo& LodScale2::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodScale2", &LodBase::StaticType(),
                          [] { return std::make_unique<LodScale2>(); });
    info.AddField(SharedCurveField("_curve", &LodScale2::_curve));
    return info;
  }();
  return type;
}

void LodScale2::UpdateLod() {
  const SightManager* sight = SightManager::Instance();
  // Without a curve or a manager the object keeps its last scale. A curve value of 0.5 at the
  // current distance gives (0.5, 0.5, 0.5).
  if (!_curve || !sight) return;
  GetTransform()->SetLocalScale(engine::Vector3::One() *
                                _curve->Evaluate(sight->CurrentDistance()));
}

}  // namespace orvessa
