/*
 * Solves ray hits and bounds for a flat rectangle in the object's local x/z plane. The ray is
 * taken into local space, where the plane is y = 0, and the hit is carried back to world space.
 */
#include "platform/engine/physics/PlaneCollider.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/LocalRay.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& PlaneCollider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("PlaneCollider", &Collider::StaticType(),
                  [] { return std::make_unique<PlaneCollider>(); });
    // Bound through SetSize, so a size written by way of the field loses its signs too.
    info.AddField(MakeProperty("size", &PlaneCollider::Size, &PlaneCollider::SetSize));
    return info;
  }();
  return type;
}

void PlaneCollider::SetSize(const Vector2& size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
}

bool PlaneCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform& transform = *GetTransform();
  const physics_detail::LocalRay local(transform, ray);
  // Only from the side the plane faces, heading towards it.
  if (local.origin.y <= 0.0f || local.direction.y >= 0.0f) return false;
  // Solves origin.y + t * direction.y = 0; a local height of 4 and a direction y of -0.5 give 8.
  // The local direction is not renormalized, so this is already the world distance.
  const float distance = -local.origin.y / local.direction.y;
  if (distance > maxDistance) return false;
  const float x = local.origin.x + local.direction.x * distance;
  const float z = local.origin.z + local.direction.z * distance;
  // The size's y runs along local z. Edges count as hits: a side of 10 reaches from -5 to 5
  // inclusive.
  if (std::fabs(x) > size_.x * 0.5f || std::fabs(z) > size_.y * 0.5f) return false;

  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = physics_detail::WorldNormal(transform, Vector3::Up());
  return true;
}

bool PlaneCollider::WorldBounds(Bounds& bounds) const {
  // Flat: no thickness along the plane's normal.
  bounds = LocalBoxToWorld(Vector3(), Vector3(size_.x * 0.5f, 0.0f, size_.y * 0.5f));
  return true;
}

}  // namespace engine
