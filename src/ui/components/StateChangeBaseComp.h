#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "ui/components/ControllerSlots.h"

namespace orvessa {

// Base of the state-indexed components: each kind turns a small state number into a look (the
// objects shown, the sprite, the material, ...); the base shows nothing. Up to three
// controllers may vote on the state of one component (the scripts as controller 0, a
// zoom-driven component as controller 1, ...): `ctrlMode` says how many and whether the
// smallest or the largest vote is shown.
class StateChangeBaseComp : public engine::Behaviour {
  ENGINE_COMPONENT(StateChangeBaseComp)

 public:
  enum class ControlMode {
    One = 0,
    TwoUseSmallest = 1,
    TwoUseBiggest = 2,
    ThreeUseSmallest = 3,
    ThreeUseBiggest = 4,
  };

  // How many state components have woken in this run; each takes the next number at wake.
  static int32_t maxID;

  // Applies a state now; the base does nothing.
  virtual void ChangeState(int32_t state);
  // With `One` the state goes straight to ChangeState. Otherwise the vote is kept in the
  // controller's slot (ids from 0 below the mode's slot count; other ids store nothing, but the
  // fold below still runs) and ChangeState receives the fold of every slot: the smallest
  // starting from the slot count, or the largest starting from 0. A controller that has not
  // voted counts as 0. The slots are made on the first vote.
  virtual void ChangeStateByCtrl(int32_t state, int32_t ctrlId);
  // Sets every controller slot to `state` without applying anything; nothing before the first
  // vote.
  void ResetStateBuffer(int32_t state);

  // This component's serial number, fixed at wake (0 before).
  ORVESSA_PROPERTY int32_t CurrentID() const { return currentID; }

  int32_t currentID = 0;
  ControlMode ctrlMode = ControlMode::One;
  // One slot per controller; empty until the first vote.
  ControllerSlots stateBuffer;

 protected:
  void OnWake() override;
};

}  // namespace orvessa
