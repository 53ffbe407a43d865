#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace orvessa {

// A grid size and a cell size kept for the scene; no behaviour.
class ManualGrid : public engine::Behaviour {
  ENGINE_COMPONENT(ManualGrid)

 public:
  engine::Vector2 _gridSize{10.0f, 10.0f};
  engine::Vector2 _cellSize{1.0f, 1.0f};
};

}  // namespace orvessa
