/*
 * Supplies the answers a shape gives where its derived class overrides nothing: SetDirect stores
 * the anchor and direction, and GetCenter hands that anchor back.
 */
#include "battle/ShapeBase.h"

namespace orvessa {

std::string ShapeBase::GetPerfabName() const {
  return "";
}

std::string ShapeBase::GetShapeType() const {
  return "Base";
}

float ShapeBase::GetParam1() const {
  return 1.0f;
}

void ShapeBase::SetDirect(const engine::Vector3& anchor, const engine::Vector3& forward,
                          bool /*pivotIsCenter*/) {
  // No normalising happens here, so _forward keeps whatever length the caller passed.
  _origin = anchor;
  _forward = forward;
}

bool ShapeBase::CheckInRange(const engine::Vector3& /*point*/) const {
  return false;
}

engine::Vector2 ShapeBase::GetScaleSize() const {
  return {1.0f, 1.0f};
}

bool ShapeBase::IsNeedRotate() const {
  return false;
}

engine::Vector3 ShapeBase::GetCenter() const {
  return _origin;
}

}  // namespace orvessa
