/*
 * Base for collision shapes, keeping one shared list of the enabled ones. OnEnable adds a collider
 * and OnDisable removes it, so Active shows the current set to code that searches all shapes. The
 * base answers no to ray and bounds queries until a shape overrides them.
 */
#include "platform/engine/physics/Collider.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

namespace {

std::vector<Collider*>& ActiveList() {
  static std::vector<Collider*> list;
  return list;
}

}  // namespace

const TypeInfo& Collider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Collider", &Behaviour::StaticType(), nullptr);
    info.AddField(MakeProperty("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger));
    return info;
  }();
  return type;
}

bool Collider::IntersectRay(const Ray&, float, RaycastHit&) const {
  return false;
}

bool Collider::WorldBounds(Bounds&) const {
  return false;
}

Bounds Collider::LocalBoxToWorld(const Vector3& center, const Vector3& halfExtents) const {
  const Transform& transform = *GetTransform();
  // Starts at the transformed center with no size, so the world origin is not drawn into the
  // result.
  Bounds bounds(transform.TransformPoint(center), Vector3());
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner choose the signs: 5 is binary 101, giving +x, -y, +z.
    const Vector3 offset((corner & 1) ? halfExtents.x : -halfExtents.x,
                         (corner & 2) ? halfExtents.y : -halfExtents.y,
                         (corner & 4) ? halfExtents.z : -halfExtents.z);
    bounds.Encapsulate(transform.TransformPoint(center + offset));
  }
  return bounds;
}

// Returns the live list, so enabling or disabling a collider while iterating over it can
// invalidate the iterators.
const std::vector<Collider*>& Collider::Active() {
  return ActiveList();
}

void Collider::OnEnable() {
  ActiveList().push_back(this);
}

void Collider::OnDisable() {
  std::vector<Collider*>& list = ActiveList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
