#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

// A shape that ray casts can hit. It takes part while it is enabled and its object is active in
// its hierarchy; the object's layer decides which layer masks see it. A ray that starts inside
// a solid shape does not hit that shape. A trigger ("isTrigger") is still hit by rays; at each
// fixed step its overlaps with other shapes are reported as trigger contacts (TriggerContacts).
class Collider : public Behaviour {
  ENGINE_COMPONENT(Collider)

 public:
  // Where `ray` first meets the shape within `maxDistance` (world units along the ray). On a
  // hit, fills point, normal and distance of `hit` (not its collider) and returns true.
  virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  // The world-space box around the shape that overlap tests use; false for a shape without
  // extent (the base), which never overlaps anything.
  virtual bool WorldBounds(Bounds& bounds) const;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

  // The colliders taking part now, in the order they were switched on.
  static const std::vector<Collider*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The world-space box around a box of the object's local space (centre, half extents),
  // turned and scaled with the object: the shared rule of the shapes' WorldBounds.
  Bounds LocalBoxToWorld(const Vector3& center, const Vector3& halfExtents) const;

 private:
  bool isTrigger_ = false;
};

}  // namespace engine
