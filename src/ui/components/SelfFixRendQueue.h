#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Renderer.h"

namespace orvessa {

// Sets the render queue of its target renderers' own materials, once, a while after start (one
// second of unscaled time) or after the delay SetSource asks for: the source renderer's
// material queue plus `renderQueue`, or `renderQueue` itself without a source (-1: the shader's
// own queue). One refresh is pending at a time; a new SetSource replaces it.
class SelfFixRendQueue : public engine::Behaviour {
  ENGINE_COMPONENT(SelfFixRendQueue)

 public:
  // The queue; an offset to the source's queue when a source is set.
  int32_t renderQueue = -1;
  std::vector<engine::Ref<engine::Renderer>> targets;
  engine::Ref<engine::Renderer> source;
  // Unscaled time in seconds of the refresh; 0 when none is pending.
  float updateTime = 0.0f;

  // Takes the queues from `src` plus `offset`, applied after `delay` seconds of unscaled time.
  void SetSource(engine::Renderer* src, int32_t offset, float delay);

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  void Refresh();
};

}  // namespace orvessa
