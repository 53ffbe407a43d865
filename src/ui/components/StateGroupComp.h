#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Forwards a state to a list of other state components, so one number switches several parts
// of an object (a route line's style, for one). Both ChangeState and ChangeStateByCtrl go to
// every present item as they came; each item folds its own votes. With `changeOnDisabled`
// cleared an item is passed over while its object is inactive or it is disabled. A group reached
// again while it forwards (a group listing itself, or two listing each other) is passed over.
class StateGroupComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateGroupComp)

 public:
  void ChangeState(int32_t state) override;
  void ChangeStateByCtrl(int32_t state, int32_t ctrlId) override;

  std::vector<engine::Ref<StateChangeBaseComp>> items;
  bool changeOnDisabled = true;

 private:
  template <class Tell>
  void Forward(Tell&& tell);

  bool forwarding_ = false;
};

}  // namespace orvessa
