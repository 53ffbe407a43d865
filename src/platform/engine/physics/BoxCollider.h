#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// A box in the object's local space ("center", "size"), turned and scaled with the object.
class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  const Vector3& Size() const { return size_; }
  // Negative extents are taken as their magnitude.
  void SetSize(const Vector3& size);

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool WorldBounds(Bounds& bounds) const override;

 private:
  Vector3 center_;
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
