#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by switching objects: entry i of `states` belongs to state i. With `isHideOpt`
// the entry of the state is hidden and every other shown; without it only the entry of the
// state is shown. A state matching no entry (-1, say) chooses none. The same state twice in a
// row changes nothing, so callers may send it every frame.
class StateObjectComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateObjectComp)

 public:
  void ChangeState(int32_t state) override;

  // The repeat test reads lastState on every vote: it sits next to the base's slots.
  int32_t lastState = -1;
  bool isHideOpt = true;
  std::vector<engine::Ref<engine::SceneObject>> states;
};

}  // namespace orvessa
