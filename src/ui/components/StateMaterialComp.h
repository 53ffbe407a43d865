#pragma once

#include <cstdint>

#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// The state component that shows a numbered state by its material. Its per-state look comes with
// the component's own template fields; until it has them, a state change shows nothing.
class StateMaterialComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateMaterialComp)

 public:
  void ChangeState(int32_t state) override;
};

}  // namespace orvessa
