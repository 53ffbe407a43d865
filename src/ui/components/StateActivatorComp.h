#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "ui/components/SelfActivatorComp.h"

namespace orvessa {

// Activation entry lists by state index: a new state runs the list of that index (delayed
// entries as routines of this component). The streamed map objects send their icon state to
// their main object's component whenever they redraw. The state survives disable and enable,
// so sending it again does nothing; disabling drops the entries still waiting.
class StateActivatorComp : public engine::Behaviour {
  ENGINE_COMPONENT(StateActivatorComp)

 public:
  // One entry list per state index, from 0.
  std::vector<SelfActivatorComp::Entries> stateDefines;
  // The last index sent; -1 until the first.
  int32_t state = -1;

  // Nothing when `newState` is the current state; otherwise stores it and, when it indexes
  // stateDefines, runs that list. An index outside them is stored and runs nothing.
  void UpdateState(int32_t newState);

 protected:
  void OnDisable() override;
};

}  // namespace orvessa
