#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

// A shape that ray casts can hit. It takes part while it is enabled and its object is active in
// its hierarchy; the object's layer decides which layer masks see it. A ray that starts inside
// a solid shape does not hit that shape.
class Collider : public Behaviour {
  ENGINE_COMPONENT(Collider)

 public:
  // Where `ray` first meets the shape within `maxDistance` (world units along the ray). On a
  // hit, fills point, normal and distance of `hit` (not its collider) and returns true.
  virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const;

  // The colliders taking part now, in the order they were switched on.
  static const std::vector<Collider*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
