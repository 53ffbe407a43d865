#pragma once

#include <cstdint>

#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// The state component that shows a numbered state by its sprite. Its per-state look comes with
// the component's own template fields; until it has them, a state change shows nothing.
class StateSpriteComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateSpriteComp)

 public:
  void ChangeState(int32_t state) override;
};

}  // namespace orvessa
