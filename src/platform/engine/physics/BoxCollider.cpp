/*
 * Describes a box collider to the type system and answers ray and bounds queries for it. A ray is
 * taken into the object's local space, where the box is axis-aligned, and clipped against three
 * pairs of faces; the hit is then reported in world terms. Both queries read the same center and
 * size, so a change to either shows in the next call.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/LocalRay.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& BoxCollider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("BoxCollider", &Collider::StaticType(),
                  [] { return std::make_unique<BoxCollider>(); });
    info.AddField(MakeProperty("center", &BoxCollider::Center, &BoxCollider::SetCenter))
        .AddField(MakeProperty("size", &BoxCollider::Size, &BoxCollider::SetSize));
    return info;
  }();
  return type;
}

void BoxCollider::SetSize(const Vector3& size) {
  // IntersectRay relies on sizes not being negative: a negative half extent would make its
  // parallel-ray test reject even a centred ray.
  size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
}

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform& transform = *GetTransform();
  const physics_detail::LocalRay local(transform, ray);
  const float origin[3] = {local.origin.x - center_.x, local.origin.y - center_.y,
                           local.origin.z - center_.z};
  // The distances computed from this are compared with maxDistance and passed to ray.GetPoint
  // unchanged, so the local direction must keep the transform's scale and not be normalized.
  const float direction[3] = {local.direction.x, local.direction.y, local.direction.z};
  const float half[3] = {size_.x * 0.5f, size_.y * 0.5f, size_.z * 0.5f};

  // Slabs: the ray enters the box at the latest of the three entry distances.
  float enter = -INFINITY;
  float exit = INFINITY;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, so it either misses or leaves the
    // interval unchanged; dividing by zero could give NaN.
    if (direction[axis] == 0.0f) {
      if (std::fabs(origin[axis]) > half[axis]) return false;
      continue;
    }
    // With half 0.5, origin -2 and direction 1, near is 1.5, far is 2.5 and the sign is -1.
    float near = (-half[axis] - origin[axis]) / direction[axis];
    float far = (half[axis] - origin[axis]) / direction[axis];
    // Entering through the face whose outward normal points against the ray.
    float sign = direction[axis] > 0.0f ? -1.0f : 1.0f;
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = axis;
      enterSign = sign;
    }
    if (far < exit) exit = far;
    // The ray leaves one slab before it enters another, so it misses the box.
    if (enter > exit) return false;
  }
  // Starting inside (or on) the box, or the box lies behind or beyond reach: no hit.
  if (enterAxis < 0 || enter <= 0.0f || enter > maxDistance) return false;

  Vector3 localNormal;
  if (enterAxis == 0) localNormal.x = enterSign;
  if (enterAxis == 1) localNormal.y = enterSign;
  if (enterAxis == 2) localNormal.z = enterSign;
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  hit.normal = physics_detail::WorldNormal(transform, localNormal);
  return true;
}

bool BoxCollider::WorldBounds(Bounds& bounds) const {
  bounds = LocalBoxToWorld(center_, size_ * 0.5f);
  return true;
}

}  // namespace engine
