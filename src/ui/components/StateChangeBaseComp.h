#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Base of the state-indexed components: each kind shows the look of a numbered state. The
// base shows nothing.
class StateChangeBaseComp : public engine::Behaviour {
  ENGINE_COMPONENT(StateChangeBaseComp)

 public:
  virtual void ChangeState(int32_t state);
};

}  // namespace orvessa
