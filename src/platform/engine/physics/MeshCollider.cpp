#include "platform/engine/physics/MeshCollider.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/LocalRay.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

namespace {

// Where a ray (origin, direction, both in the mesh's space) meets the front of triangle a, b, c:
// the parameter along the ray, or a negative value when it misses, meets the back, runs along
// the triangle or the triangle has no area.
float FrontFaceDistance(const Vector3& origin, const Vector3& direction, const Vector3& a,
                        const Vector3& b, const Vector3& c, Vector3& faceNormal) {
  const Vector3 edge1 = b - a;
  const Vector3 edge2 = c - a;
  faceNormal = Vector3::Cross(edge1, edge2);
  // Heading towards the front means against the face normal; a zero normal (no area) or a
  // ray along the plane gives zero here.
  if (Vector3::Dot(direction, faceNormal) >= 0.0f) return -1.0f;

  // Barycentric coordinates of the crossing point (the edge-and-determinant form).
  const Vector3 across = Vector3::Cross(direction, edge2);
  const float determinant = Vector3::Dot(edge1, across);
  if (determinant == 0.0f) return -1.0f;
  const float inverse = 1.0f / determinant;
  const Vector3 fromA = origin - a;
  const float u = Vector3::Dot(fromA, across) * inverse;
  if (u < 0.0f || u > 1.0f) return -1.0f;
  const Vector3 up = Vector3::Cross(fromA, edge1);
  const float v = Vector3::Dot(direction, up) * inverse;
  if (v < 0.0f || u + v > 1.0f) return -1.0f;
  return Vector3::Dot(edge2, up) * inverse;
}

}  // namespace

const TypeInfo& MeshCollider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("MeshCollider", &Collider::StaticType(),
                  [] { return std::make_unique<MeshCollider>(); });
    return info;
  }();
  return type;
}

bool MeshCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Mesh* mesh = sharedMesh_.Get();
  if (!mesh) return false;
  const Transform& transform = *GetTransform();
  const physics_detail::LocalRay local(transform, ray);
  const std::vector<Vector3>& vertices = mesh->GetVertices();
  const std::vector<int>& triangles = mesh->GetTriangles();

  bool found = false;
  float nearest = maxDistance;
  Vector3 nearestNormal;
  // The mesh keeps its triangle list whole and within its vertices.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Vector3 faceNormal;
    const float distance = FrontFaceDistance(
        local.origin, local.direction, vertices[static_cast<size_t>(triangles[i])],
        vertices[static_cast<size_t>(triangles[i + 1])],
        vertices[static_cast<size_t>(triangles[i + 2])], faceNormal);
    // A triangle through the ray's origin is not hit, as a ray starting on a box is not.
    if (distance <= 0.0f || distance > nearest) continue;
    if (found && distance == nearest) continue;  // the first triangle wins a tie
    found = true;
    nearest = distance;
    nearestNormal = faceNormal;
  }
  if (!found) return false;
  hit.distance = nearest;
  hit.point = ray.GetPoint(nearest);
  hit.normal = physics_detail::WorldNormal(transform, nearestNormal.Normalized());
  return true;
}

bool MeshCollider::WorldBounds(Bounds& bounds) const {
  const Mesh* mesh = sharedMesh_.Get();
  if (!mesh) {
    bounds = Bounds();
    return false;
  }
  const Bounds& local = mesh->GetBounds();
  bounds = LocalBoxToWorld(local.center, local.extents);
  return true;
}

}  // namespace engine
