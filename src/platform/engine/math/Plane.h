#pragma once

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0. normal is unit length; distance is
// the signed distance from the plane to the origin measured along normal, negated (a plane
// through (0, 5, 0) with normal Up has distance -5).
struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  // Through inPoint, facing inNormal (normalized here).
  Plane(const Vector3& inNormal, const Vector3& inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
  }
  Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
  // Through a, b and c; the normal is Cross(b - a, c - a), so it faces the side from which the
  // points run clockwise (left-handed axes).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

  void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint);
  void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);

  // Signed: positive on the side the normal faces.
  constexpr float GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  // True on the side the normal faces (points on the plane count as behind).
  constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
    return GetSide(a) == GetSide(b);
  }
  constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
  }
  // Turns the plane to face the other way (same points).
  constexpr void Flip() {
    normal = -normal;
    distance = -distance;
  }
  constexpr Plane Flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
  }
  // Moves the plane by translation: a point p on the plane before is at p + translation after.
  constexpr void Translate(const Vector3& translation) {
    distance -= Vector3::Dot(normal, translation);
  }

  // Where ray meets the plane: enter is the distance along the ray. Returns false with enter 0
  // when the ray runs parallel to the plane, and false with a negative enter when the plane is
  // behind the ray's origin (callers that accept hits behind can still use it).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
