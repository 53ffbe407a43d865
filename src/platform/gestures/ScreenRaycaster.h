#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/gestures/GestureTypes.h"

namespace engine {
class Camera;
}

namespace engine::gestures {

// Finds the collider under a screen point for the recognizers and detectors on its object:
// the ray through the point from the camera it is given (the main camera when none), cast by
// the physics query it was handed, on the layers of LayerMask. Until a query is handed over
// nothing is ever hit.
class ScreenRaycaster : public Behaviour {
  ENGINE_COMPONENT(ScreenRaycaster)

 public:
  // The physics' nearest-hit query: the ray, its length, the layer mask; true with `hit`
  // filled when a collider was hit.
  using RaycastFunction =
      std::function<bool(const Ray& ray, float maxDistance, int layerMask, ScreenRaycastHit& hit)>;

  static void SetRaycastFunction(RaycastFunction function);
  static bool HasRaycastFunction();

  int GetLayerMask() const { return layerMask_; }
  void SetLayerMask(int mask) { layerMask_ = mask; }
  float GetMaxDistance() const { return maxDistance_; }
  // Lengths of 0 or less are refused with a warning.
  void SetMaxDistance(float distance);
  Camera* GetCamera() const { return camera_.Get(); }
  void SetCamera(Camera* camera);

  // What lies under the screen point; an empty hit without camera, query or collider.
  ScreenRaycastHit Raycast(const Vector2& screenPosition) const;

 private:
  int layerMask_ = -1;
  float maxDistance_ = 10000.0F;
  Ref<Camera> camera_;
};

}  // namespace engine::gestures
