#pragma once

#include <limits>
#include <vector>

#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

// Ray casts against the colliders taking part (Collider::Active). A collider counts when the bit
// of its object's layer is set in `layerMask`.
class Physics {
 public:
  // Every layer but "Ignore Raycast" (2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance; false (and `hit` left as it was) without one. At equal
  // distances the collider switched on first wins.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  // Every hit within maxDistance, one per collider, nearest first (at equal distances in the
  // order the colliders were switched on).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);
  // The hits of RaycastAll in the same order, written to the caller's buffer of `capacity`
  // entries without allocating; with more hits than room, the nearest ones are kept. Gives the
  // number written.
  static int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity,
                             float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
