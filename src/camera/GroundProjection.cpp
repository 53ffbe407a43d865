#include "camera/GroundProjection.h"

#include "platform/engine/camera/ViewProjection.h"
#include "platform/engine/math/Ray.h"

namespace orvessa {

const engine::Plane kTouchGroundPlane(engine::Vector3::Up(), engine::Vector3(0.0f, -0.1f, 0.0f));

engine::Vector3 GroundPosFromTouch(engine::Camera& camera, const engine::Vector3& screenPos) {
  return GroundPosFromTouch(camera, screenPos, kTouchGroundPlane);
}

engine::Vector3 GroundPosFromTouch(engine::Camera& camera, const engine::Vector3& screenPos,
                                   const engine::Plane& plane) {
  // The camera's view as it would be at the origin; the camera itself is not moved, so a camera
  // under a parent keeps its local position to the last bit.
  engine::ViewProjection view = camera.View();
  const engine::Vector3 position = view.position;
  view.position = engine::Vector3::Zero();
  const engine::Vector3 direction =
      view.ViewportPointToRay(view.ScreenToViewportPoint(screenPos), camera.NearClipPlane())
          .direction;

  const engine::Ray ray(position, direction);
  float enter = 0.0f;
  if (plane.Raycast(ray, enter)) return ray.GetPoint(enter);
  return {0.0f, kGroundMissHeight, 0.0f};
}

}  // namespace orvessa
