/*
 * Grows axis-aligned boxes and tests them against points, other boxes and rays. The box is stored
 * as center and extents, so most methods first derive its two corners and then work on each axis
 * separately.
 */
#include "platform/engine/math/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
  // Two opposite corners are enough, because the minimum and maximum are taken per axis.
  Encapsulate(bounds.Min());
  Encapsulate(bounds.Max());
}

void Bounds::Expand(float amount) {
  extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
  extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
         point.z >= min.z && point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  const Vector3 otherMin = other.Min();
  const Vector3 otherMax = other.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside the box between its latest entry into and earliest exit from
  // the three pairs of parallel faces.
  distance = 0.0f;
  const Vector3 min = Min();
  const Vector3 max = Max();
  // Starting from an unbounded range lets the first axis that is not parallel set both limits.
  float enter = -Mathf::Infinity;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // Handled apart because dividing by 0 would give NaN for an origin lying exactly on a face.
    if (direction == 0.0f) {
      // Parallel to this pair of faces: either always between them or never.
      if (origin < min[axis] || origin > max[axis]) return false;
      continue;
    }
    float near = (min[axis] - origin) / direction;
    float far = (max[axis] - origin) / direction;
    // A negative direction meets the max face first.
    if (near > far) std::swap(near, far);
    enter = Mathf::Max(enter, near);
    exit = Mathf::Min(exit, far);
    if (enter > exit) return false;
  }
  if (exit < 0.0f) return false;  // the box is behind the ray
  // `enter` is negative when the origin is inside, hence the 0. The result counts in lengths of
  // ray.direction: for a box from -1 to 1 on each axis, origin (-3, 0, 0) and direction (1, 0, 0)
  // give 2.
  distance = Mathf::Max(enter, 0.0f);
  return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  // Clamps each coordinate to the box, which leaves a point inside unchanged.
  return Vector3::Min(Vector3::Max(point, Min()), Max());
}

float Bounds::SqrDistance(const Vector3& point) const {
  return (ClosestPoint(point) - point).SqrMagnitude();
}

}  // namespace engine
