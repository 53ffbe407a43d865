#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

class Collider;

// One ray-cast hit: the point in world space, the shape's outward normal there (unit length),
// the distance from the ray's origin and the collider that was hit.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
