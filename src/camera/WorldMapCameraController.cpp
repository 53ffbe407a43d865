/*
 * Turns the component's enable, disable and destroy calls into CameraManager calls on the camera
 * held in _camera; each one reads the reference afresh and does nothing when it yields null.
 */
#include "camera/WorldMapCameraController.h"

#include <memory>

#include "camera/CameraManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& WorldMapCameraController::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WorldMapCameraController", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WorldMapCameraController>(); });
    // The string is the name the field is bound under, so renaming the C++ member alone leaves it
    // unchanged.
    info.AddField(engine::MakeField("_camera", &WorldMapCameraController::_camera));
    return info;
  }();
  return type;
}

void WorldMapCameraController::OnEnable() {
  if (engine::Camera* camera = _camera.Get()) CameraManager::SwitchMainCamera(camera, true);
}

void WorldMapCameraController::OnDisable() {
  if (engine::Camera* camera = _camera.Get()) CameraManager::SwitchMainCamera(camera, false);
}

void WorldMapCameraController::OnDestroy() {
  if (engine::Camera* camera = _camera.Get()) CameraManager::DestroyMainCamera(camera);
}

}  // namespace orvessa
