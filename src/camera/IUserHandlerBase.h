#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The hits of a multi-hit ray cast, in the order the physics query returned them.
using RaycastHitList = std::vector<engine::RaycastHit>;

// A gesture handler registered with the scene input dispatcher (SceneManager::AddUserHandler).
// Every handler receives every map gesture, in registration order; none can keep a gesture
// from the others. The hit list is none unless multi-hit casting is on. Implementers are
// components that register when enabled and remove themselves when disabled; one whose object
// was destroyed is dropped by the dispatcher and never called again.
class IUserHandlerBase {
 public:
  virtual ~IUserHandlerBase() = default;

  // A tap on the map: the hit point, and the object hit (none for the map collider).
  virtual void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) = 0;
  // A drag's phases, with the ground point under the finger.
  virtual void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) = 0;
  virtual void OnDragInProgress(const engine::Vector3& hitPosition,
                                const RaycastHitList* mutilHits) = 0;
  virtual void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) = 0;
  // A pinch: the gap's change, (screen x, screen y, 0), and the phase (1 started, 2 in
  // progress, 4 ended).
  virtual void OnPinch(float delta, const engine::Vector3& tapPos, int state) = 0;
  // Before a drag starts moving the camera; a handler may freeze the camera here.
  virtual void OnPreDragStart(const engine::Vector3& hitPosition,
                              const RaycastHitList* mutilHits) = 0;
};

}  // namespace orvessa
