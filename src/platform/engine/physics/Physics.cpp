/*
 * Casts rays by walking Collider::Active in switch-on order, dropping colliders whose layer the
 * mask leaves out and asking the others for their own hit. IntersectRay leaves the collider unset,
 * so each loop fills it in before keeping a hit. The overloads differ only in what they keep: the
 * nearest hit, a sorted vector, or a sorted buffer of fixed size.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

namespace {

bool SeesLayer(int layerMask, const Collider& collider) {
  const int layer = collider.GetSceneObject()->GetLayer();
  // The range check comes first because shifting a 32-bit value by a negative amount or by 32 or
  // more is undefined; such a layer is seen by no mask.
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool found = false;
  RaycastHit best;
  for (Collider* collider : Collider::Active()) {
    if (!SeesLayer(layerMask, *collider)) continue;
    RaycastHit candidate;
    if (!collider->IntersectRay(ray, maxDistance, candidate)) continue;
    // Using >= rather than > lets the collider switched on earlier keep a tie.
    if (found && candidate.distance >= best.distance) continue;
    candidate.collider = collider;
    best = candidate;
    found = true;
  }
  if (found) hit = best;
  return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* collider : Collider::Active()) {
    if (!SeesLayer(layerMask, *collider)) continue;
    RaycastHit candidate;
    if (!collider->IntersectRay(ray, maxDistance, candidate)) continue;
    candidate.collider = collider;
    hits.push_back(candidate);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance,
                             int layerMask) {
  if (results == nullptr || capacity <= 0) return 0;
  int count = 0;
  for (Collider* collider : Collider::Active()) {
    if (!SeesLayer(layerMask, *collider)) continue;
    RaycastHit candidate;
    if (!collider->IntersectRay(ray, maxDistance, candidate)) continue;
    candidate.collider = collider;
    // Insertion after every hit at most as far keeps equal distances in switch-on order, as
    // RaycastAll's stable sort does.
    int at = count;
    while (at > 0 && results[at - 1].distance > candidate.distance) --at;
    if (at >= capacity) continue;
    // The last slot to fill: a new one while there is room, otherwise the farthest hit is
    // overwritten. With capacity 2 holding distances 1 and 3, a hit at 2 gives at = 1 and last =
    // 1, so 3 is dropped and count stays 2.
    const int last = count < capacity ? count : capacity - 1;
    for (int i = last; i > at; --i) results[i] = results[i - 1];
    results[at] = candidate;
    if (count < capacity) ++count;
  }
  return count;
}

}  // namespace engine
