#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// A sphere around "center" (local space) of "radius", scaled by the largest axis of the object's
// world scale so it stays round.
class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)

 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  float Radius() const { return radius_; }
  // A negative radius is taken as its magnitude.
  void SetRadius(float radius);

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool WorldBounds(Bounds& bounds) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
