#pragma once

#include "core/Internal.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Keeps the projection of the camera on its object equal to that of the camera on the parent
// object: orthographic flag and size, or field of view and aspect, and both clip planes, every
// frame. The two cameras are looked up on the first tick. Main thread only.
class CopyFatherCamera : public engine::Behaviour {
  ENGINE_COMPONENT(CopyFatherCamera)

 public:
  ORVESSA_PROPERTY engine::Camera* SelfCamera() const { return selfCamera.Get(); }
  ORVESSA_PROPERTY engine::Camera* FatherCamera() const { return fatherCamerea.Get(); }

 protected:
  void OnTick() override;

 private:
  bool _looked = false;
  engine::Ref<engine::Camera> selfCamera;
  engine::Ref<engine::Camera> fatherCamerea;
};

}  // namespace orvessa
