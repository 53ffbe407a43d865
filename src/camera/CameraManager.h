#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class CameraMoveXY;
class CameraZoom;

// The camera rig: the component on the root object of the world scene's camera rig. It is
// reached through Instance(), which it sets when it wakes and which reads none once it is
// destroyed (a later rig that wakes takes the place). On wake it finds, on the object of its
// main world camera (scene field "_mainCamera", a reference to that camera), the pivot mover
// and the zoom-amount holder, which other parts switch off while they drive the camera
// themselves. Main thread only.
class CameraManager : public engine::Behaviour {
  ENGINE_COMPONENT(CameraManager)

 public:
  // The rig, or none.
  static CameraManager* Instance();

  // The pivot mover and the zoom-amount holder found on wake; none without a main camera or
  // when the main camera's object has none.
  CameraMoveXY* MoveController() const;
  CameraZoom* ZoomController() const;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<CameraMoveXY> _moveCtrl;
  engine::Ref<CameraZoom> _zoomCtrl;

  static inline engine::Ref<CameraManager> instatnce;
};

}  // namespace orvessa
