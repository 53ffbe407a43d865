#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The state index of a map object's main object, sent by the object whenever it redraws. It
// holds what the streamed map objects use so far: the index and its update, which ignores a
// repeat of the current index. The index survives disable and enable.
class StateActivatorComp : public engine::Behaviour {
  ENGINE_COMPONENT(StateActivatorComp)

 public:
  // The last index sent; -1 until the first.
  int32_t state = -1;

  // Stores `newState` when it differs from `state`; the same index again does nothing.
  void UpdateState(int32_t newState);
};

}  // namespace orvessa
