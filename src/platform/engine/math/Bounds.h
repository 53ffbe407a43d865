#pragma once

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its center and extents (half its size).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& centerValue, const Vector3& size)
      : center(centerValue), extents(size * 0.5f) {}

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // Grows the box just enough to hold point.
  void Encapsulate(const Vector3& point);
  // Grows the box just enough to hold bounds.
  void Encapsulate(const Bounds& bounds);
  // Grows the size by amount on every axis (the extents by half of it).
  void Expand(float amount);
  void Expand(const Vector3& amount);

  // Points on the faces count as inside.
  bool Contains(const Vector3& point) const;
  // True when the boxes overlap or touch.
  bool Intersects(const Bounds& other) const;
  bool IntersectRay(const Ray& ray) const;
  // distance is where the ray enters the box; 0 when its origin is inside. When the ray
  // misses, returns false and leaves distance 0.
  bool IntersectRay(const Ray& ray, float& distance) const;
  // point itself when it is inside, else the nearest point on the surface.
  Vector3 ClosestPoint(const Vector3& point) const;
  // Squared distance from point to the box; 0 inside.
  float SqrDistance(const Vector3& point) const;
};

}  // namespace engine
