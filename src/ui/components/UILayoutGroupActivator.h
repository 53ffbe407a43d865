#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Switches on, when its object starts, the horizontal or vertical layout group and the
// content size fitter on its object (templates keep them off until then), and with `isRefresh`
// lays its own rectangle out at once.
class UILayoutGroupActivator : public engine::Behaviour {
  ENGINE_COMPONENT(UILayoutGroupActivator)

 public:
  bool isRefresh = false;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
