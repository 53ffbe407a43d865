#pragma once

#include <cstdint>

#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// The state component that shows a numbered state by its position. Its per-state look comes with
// the component's own template fields; until it has them, a state change shows nothing.
class StatePositionComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StatePositionComp)

 public:
  void ChangeState(int32_t state) override;
};

}  // namespace orvessa
