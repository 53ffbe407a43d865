#pragma once

#include <cstdint>

#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// The state component that forwards a numbered state to a list of other state components, so
// one state number switches the look of several parts of an object (a route line's style, for
// one). The list comes with the component's own template fields; until it has them, a state
// change reaches nothing.
class StateGroupComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateGroupComp)

 public:
  void ChangeState(int32_t state) override;
};

}  // namespace orvessa
