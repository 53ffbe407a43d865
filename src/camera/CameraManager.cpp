#include "camera/CameraManager.h"

#include <memory>

#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& CameraManager::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CameraManager", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CameraManager>(); });
    info.AddField(engine::MakeField("_mainCamera", &CameraManager::_mainCamera));
    return info;
  }();
  return type;
}

CameraManager* CameraManager::Instance() {
  return instatnce.Get();
}

CameraMoveXY* CameraManager::MoveController() const {
  return _moveCtrl.Get();
}

CameraZoom* CameraManager::ZoomController() const {
  return _zoomCtrl.Get();
}

void CameraManager::OnWake() {
  if (engine::Camera* main = _mainCamera.Get()) {
    engine::SceneObject* object = main->GetSceneObject();
    _moveCtrl = engine::Ref<CameraMoveXY>(object->GetComponent<CameraMoveXY>());
    _zoomCtrl = engine::Ref<CameraZoom>(object->GetComponent<CameraZoom>());
  }
  instatnce = engine::Ref<CameraManager>(this);
}

void CameraManager::OnDestroy() {
  if (instatnce.Get() == this) instatnce = nullptr;
}

}  // namespace orvessa
