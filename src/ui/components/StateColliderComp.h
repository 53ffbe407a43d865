#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by enabling colliders: entry i of `states` belongs to state i. With
// `isDisableOpt` the entry of the state is disabled and every other enabled; without it only
// the entry of the state is enabled. A state matching no entry chooses none. The same state twice
// in a row changes nothing.
class StateColliderComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateColliderComp)

 public:
  void ChangeState(int32_t state) override;

  std::vector<engine::Ref<engine::Collider>> states;
  bool isDisableOpt = true;
  int32_t lastState = -1;
};

}  // namespace orvessa
