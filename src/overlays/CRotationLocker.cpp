/*
 * Fetches the transform when enabled and resets its rotation in each late tick.
 */
#include "overlays/CRotationLocker.h"

#include <memory>

#include "platform/engine/math/Quaternion.h"

namespace orvessa {

const engine::TypeInfo& CRotationLocker::StaticType() {
  static const engine::TypeInfo type("CRotationLocker", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<CRotationLocker>(); });
  return type;
}

void CRotationLocker::OnEnable() {
  _tr = GetTransform();
}

void CRotationLocker::OnLateTick() {
  // The world rotation is written, not the local one, which would still turn with the parents.
  if (_tr) _tr->SetRotation(engine::Quaternion::Identity());
}

}  // namespace orvessa
