#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by enabling behaviour components: entry i of `states` belongs to state i. With
// `isDisableOpt` the entry of the state is disabled and every other enabled; without it only
// the entry of the state is enabled. A state matching no entry chooses none. The same state twice
// in a row changes nothing.
class StateBehaviourComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateBehaviourComp)

 public:
  void ChangeState(int32_t state) override;

  std::vector<engine::Ref<engine::Behaviour>> states;
  bool isDisableOpt = true;
  int32_t lastState = -1;
};

}  // namespace orvessa
