#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by the colour of a sprite renderer: entry i of `states` is the colour of state i.
// At start an unset `rendererOpt` takes the object's own. Every call applies, also a repeat; a
// state outside the list warns "missing state <state>", no target warns "missing Renderer
// <object>", and nothing changes.
class StateColorComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateColorComp)

 public:
  void ChangeState(int32_t state) override;

  std::vector<engine::Color> states;
  engine::Ref<engine::SpriteRenderer> rendererOpt;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
