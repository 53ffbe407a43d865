#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Renderer.h"

namespace orvessa {

// Hides a renderer and shows it again after a delay of game time. One reveal is pending at a
// time (a new StartDelay replaces it); disabling the component drops it, and the renderer then
// stays hidden until the next StartDelay.
class SelfDelayDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(SelfDelayDisplay)

 public:
  // The renderer to reveal.
  engine::Ref<engine::Renderer> rendererComp;
  // Game time in seconds of the reveal; 0 when none is pending.
  float startTime = 0.0f;

  // Hides `render` now (when present) and shows it once `dur` seconds of game time have passed.
  void StartDelay(engine::Renderer* render, float dur);

 protected:
  void OnTick() override;
  void OnDisable() override;
};

}  // namespace orvessa
