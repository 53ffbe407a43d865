#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A half-line from origin along direction. The constructor normalizes direction, so distances
// along the ray (GetPoint, hit distances) are in world units.
struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Ray() = default;
  Ray(const Vector3& originValue, const Vector3& directionValue)
      : origin(originValue), direction(directionValue.Normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
