#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// Draws, when it starts, a rectangular frame of four image lines ("lineObj" children) of
// `lineWidth` and `lineColor` centred on the edges of its rectangle, each overshooting the
// corners by half the width. The frame is drawn once: later changes move nothing.
class DrawLineUseImage : public engine::Behaviour {
  ENGINE_COMPONENT(DrawLineUseImage)

 public:
  float lineWidth = 3.0f;
  engine::Color lineColor = engine::Color::White();

 protected:
  void OnStart() override;
};

}  // namespace orvessa
