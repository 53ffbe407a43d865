#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Tells the rig to switch the current camera off while the component is enabled and on again
// when it is disabled (the rig takes no action on either).
class WindowCameraController : public engine::Behaviour {
  ENGINE_COMPONENT(WindowCameraController)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orvessa
