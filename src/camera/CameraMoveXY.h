#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The pivot mover on the main world camera's object. For now it is the component the camera
// rig finds there and switches on and off; its pivot, glides and limits join it with the
// mover's own work.
class CameraMoveXY : public engine::Behaviour {
  ENGINE_COMPONENT(CameraMoveXY)
};

}  // namespace orvessa
