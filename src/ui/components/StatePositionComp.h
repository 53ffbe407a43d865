#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by a local position: entry i of `states` is where `target` sits in state i.
// Every call applies; a state outside the list warns "missing state <state>", no target warns
// "missing target <object>", and nothing changes.
class StatePositionComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StatePositionComp)

 public:
  void ChangeState(int32_t state) override;

  std::vector<engine::Vector3> states;
  engine::Ref<engine::Transform> target;
};

}  // namespace orvessa
