/*
 * Casts a ray from a camera through a screen point by way of a query function shared by all ray
 * casters. The camera, layer mask and ray length belong to each component, so casters can differ
 * in what they reach while using the same query.
 */
#include "platform/gestures/ScreenRaycaster.h"

#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine::gestures {

namespace {

ScreenRaycaster::RaycastFunction& Query() {
  static ScreenRaycaster::RaycastFunction query;
  return query;
}

}  // namespace

const TypeInfo& ScreenRaycaster::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("ScreenRaycaster", &Behaviour::StaticType(),
                  [] { return std::make_unique<ScreenRaycaster>(); });
    info.AddField(MakeField("layerMask", &ScreenRaycaster::layerMask_));
    info.AddField(MakeField("maxDistance", &ScreenRaycaster::maxDistance_));
    return info;
  }();
  return type;
}

void ScreenRaycaster::SetRaycastFunction(RaycastFunction function) {
  Query() = std::move(function);
}

bool ScreenRaycaster::HasRaycastFunction() {
  return static_cast<bool>(Query());
}

void ScreenRaycaster::SetMaxDistance(float distance) {
  // The negated test also turns away NaN, which would pass a check for 0 or less.
  if (!(distance > 0.0F)) {
    Debug::LogWarning("ScreenRaycaster: the ray length must be above 0, not " +
                      std::to_string(distance));
    return;
  }
  maxDistance_ = distance;
}

void ScreenRaycaster::SetCamera(Camera* camera) {
  camera_ = Ref<Camera>(camera);
}

ScreenRaycastHit ScreenRaycaster::Raycast(const Vector2& screenPosition) const {
  ScreenRaycastHit hit;
  // The camera is chosen at each cast, so a caster without one of its own follows a change of the
  // main camera.
  Camera* camera = camera_ ? camera_.Get() : Camera::Main();
  if (!camera || !Query()) return hit;
  const Ray ray = camera->ScreenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0.0F));
  // A miss returns a fresh hit, so whatever the query wrote into its argument before giving up
  // does not reach the caller.
  if (!Query()(ray, maxDistance_, layerMask_, hit)) return ScreenRaycastHit();
  return hit;
}

}  // namespace engine::gestures
