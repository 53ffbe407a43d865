#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace engine::physics_detail {

// A world ray expressed in a transform's local space without renormalizing the direction, so
// that a parameter t along it is the same world distance as along the world ray.
struct LocalRay {
  Vector3 origin;
  Vector3 direction;

  LocalRay(const Transform& transform, const Ray& ray)
      : origin(transform.InverseTransformPoint(ray.origin)),
        direction(transform.InverseTransformVector(ray.direction)) {}
};

// A local normal carried to world space through the transform's rotation and inverse scale
// (normals follow the inverse transpose), unit length; zero for a degenerate scale.
inline Vector3 WorldNormal(const Transform& transform, const Vector3& localNormal) {
  const Vector3 scale = transform.LossyScale();
  const Vector3 scaled{scale.x != 0.0f ? localNormal.x / scale.x : 0.0f,
                       scale.y != 0.0f ? localNormal.y / scale.y : 0.0f,
                       scale.z != 0.0f ? localNormal.z / scale.z : 0.0f};
  return transform.TransformDirection(scaled).Normalized();
}

}  // namespace engine::physics_detail
