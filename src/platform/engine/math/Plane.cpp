/*
 * Derives a plane's normal and distance from points, normal first because distance is computed
 * from it, and intersects rays with the result.
 */
#include "platform/engine/math/Plane.h"

namespace engine {

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
  normal = inNormal.Normalized();
  distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
  normal = Vector3::Cross(b - a, c - a).Normalized();
  distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  // For normal Up, distance -5 and a ray starting at y 2, this is -2 + 5 = 3.
  const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  enter = toPlane / along;
  return enter > 0.0f;
}

}  // namespace engine
