/*
 * Intersects rays with a sphere directly in world space and gives its world box. Both paths carry
 * the centre through the transform and scale the radius by the largest absolute axis of the world
 * scale, so hits and bounds agree on one round shape.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& SphereCollider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("SphereCollider", &Collider::StaticType(),
                  [] { return std::make_unique<SphereCollider>(); });
    info.AddField(MakeProperty("center", &SphereCollider::Center, &SphereCollider::SetCenter))
        .AddField(MakeProperty("radius", &SphereCollider::Radius, &SphereCollider::SetRadius));
    return info;
  }();
  return type;
}

void SphereCollider::SetRadius(float radius) {
  // The sign must go here: the box is built from the radius as it stands, while the ray test
  // squares it and would not notice.
  radius_ = std::fabs(radius);
}

bool SphereCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform& transform = *GetTransform();
  const Vector3 scale = transform.LossyScale();
  const float radius =
      radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const Vector3 center = transform.TransformPoint(center_);

  const Vector3 toOrigin = ray.origin - center;
  const float c = toOrigin.SqrMagnitude() - radius * radius;
  if (c <= 0.0f) return false;  // the ray starts inside or on the sphere
  // With a unit direction the hit solves t * t + 2 * b * t + c = 0. Starting 5 from the centre of
  // a sphere of radius 1 and heading for it, c = 24, b = -5, the discriminant is 1 and the
  // distance 4.
  const float b = Vector3::Dot(toOrigin, ray.direction);
  if (b >= 0.0f) return false;  // heading away
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  // The smaller root is where the ray enters; c > 0 and b < 0 keep it positive.
  const float distance = -b - std::sqrt(discriminant);
  if (distance > maxDistance) return false;

  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = (hit.point - center).Normalized();
  return true;
}

bool SphereCollider::WorldBounds(Bounds& bounds) const {
  const Transform& transform = *GetTransform();
  const Vector3 scale = transform.LossyScale();
  const float radius =
      radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  bounds = Bounds(transform.TransformPoint(center_), Vector3(radius, radius, radius) * 2.0f);
  return true;
}

}  // namespace engine
