/*
 * Forwards the component's enable and disable to CameraManager::ActiveCurrentCamera with the
 * opposite flag, false on enable and true on disable, and builds its type description once, on the
 * first StaticType call.
 */
#include "camera/WindowCameraController.h"

#include <memory>

#include "camera/CameraManager.h"

namespace orvessa {

const engine::TypeInfo& WindowCameraController::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WindowCameraController", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WindowCameraController>(); });
    return info;
  }();
  return type;
}

void WindowCameraController::OnEnable() {
  CameraManager::ActiveCurrentCamera(false);
}

void WindowCameraController::OnDisable() {
  CameraManager::ActiveCurrentCamera(true);
}

}  // namespace orvessa
