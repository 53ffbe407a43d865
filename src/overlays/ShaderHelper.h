#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Sets the world scene's shader globals once, when it wakes: "_IconSetScale" 1,
// "_ElementRateV1" 0.67354, "_DayLightColor" twice the scene's ambient colour (all four
// channels) and "_GroundLightDir" (0.8539, 0.5075, 0.1154, 0). The day-and-night cycle and the
// zoom components overwrite some of them later.
class ShaderHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ShaderHelper)

 protected:
  void OnWake() override;
};

}  // namespace orvessa
