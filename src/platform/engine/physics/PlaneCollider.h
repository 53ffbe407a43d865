#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// A flat rectangle without a mesh: the object's local x/z plane through its origin, "size"
// (x by z) centred there, facing local up. Only rays arriving from the side it faces hit it, as
// with a ground surface; it has no thickness, so no ray starts inside it.
class PlaneCollider : public Collider {
  ENGINE_COMPONENT(PlaneCollider)

 public:
  const Vector2& Size() const { return size_; }
  // Negative sides are taken as their magnitude.
  void SetSize(const Vector2& size);

  bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  bool WorldBounds(Bounds& bounds) const override;

 private:
  Vector2 size_{10.0f, 10.0f};
};

}  // namespace engine
