#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Base of the state-indexed components: each kind shows the look of a numbered state. The
// base shows nothing. Several controllers may share one component: `ctrlMode` says how many
// and whether the smallest or the largest of their states is shown.
class StateChangeBaseComp : public engine::Behaviour {
  ENGINE_COMPONENT(StateChangeBaseComp)

 public:
  enum class CtrlMode {
    One = 0,
    TwoUseSmallest = 1,
    TwoUseBiggest = 2,
    ThreeUseSmallest = 3,
    ThreeUseBiggest = 4,
  };

  virtual void ChangeState(int32_t state);
  // With `One` the state goes straight to ChangeState. Otherwise the state is stored for the
  // controller (ids from 0 below the mode's controller count; other ids store nothing) and
  // ChangeState receives the smallest stored state, at most the controller count, or the
  // largest, at least 0. Every controller starts at state 0.
  void ChangeStateByCtrl(int32_t state, int32_t ctrlId);

  CtrlMode ctrlMode = CtrlMode::One;

 private:
  std::array<int32_t, 3> ctrlStates_{};
};

}  // namespace orvessa
