#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Turns its object the way a camera looks, so that a flat marker always faces the view.
class CBillboardRotation : public engine::Behaviour {
  ENGINE_COMPONENT(CBillboardRotation)

 public:
  // Template setting: the camera to copy; the engine's main camera, taken when it is unset.
  engine::Ref<engine::Camera> cameraLook;

 protected:
  void OnLateTick() override;
};

}  // namespace orvessa
