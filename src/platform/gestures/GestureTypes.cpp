/*
 * Resolves a hit to its scene object through the collider reference, giving null when that is
 * empty.
 */
#include "platform/gestures/GestureTypes.h"

#include "platform/engine/core/Component.h"

namespace engine::gestures {

SceneObject* ScreenRaycastHit::Selection() const {
  Component* hit = collider.Get();
  return hit ? hit->GetSceneObject() : nullptr;
}

}  // namespace engine::gestures
