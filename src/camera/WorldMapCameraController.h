#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Ties a world camera to the rig's camera switching: enabling the component lets `_camera`
// render in place of the main camera, disabling hands back, destroying forgets the camera.
// Nothing while `_camera` is not set. Main thread only.
class WorldMapCameraController : public engine::Behaviour {
  ENGINE_COMPONENT(WorldMapCameraController)

 public:
  engine::Ref<engine::Camera> _camera;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace orvessa
