#include "camera/GroundProjection.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Ray.h"

namespace orvessa {

const engine::Plane kTouchGroundPlane(engine::Vector3::Up(), engine::Vector3(0.0f, -0.1f, 0.0f));

engine::Vector3 GroundPosFromTouch(engine::Camera& camera, const engine::Vector3& screenPos) {
  engine::Transform& transform = *camera.GetTransform();
  const engine::Vector3 position = transform.Position();
  transform.SetPosition(engine::Vector3::Zero());
  const engine::Vector3 direction = camera.ScreenPointToRay(screenPos).direction;
  transform.SetPosition(position);

  const engine::Ray ray(position, direction);
  float enter = 0.0f;
  if (kTouchGroundPlane.Raycast(ray, enter)) return ray.GetPoint(enter);
  return {0.0f, kGroundMissHeight, 0.0f};
}

}  // namespace orvessa
