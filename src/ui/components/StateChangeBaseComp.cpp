/*
 * Merges the states sent by up to three controllers into one and passes it to the virtual
 * ChangeState, which does nothing here and is left to derived classes. ChangeStateByCtrl keeps one
 * vote per controller and takes the smallest or biggest; mode One skips the votes.
 */
#include "ui/components/StateChangeBaseComp.h"

#include <algorithm>
#include <memory>

#include "ui/components/FieldBinding.h"

namespace orvessa {

int32_t StateChangeBaseComp::maxID = 0;

const engine::TypeInfo& StateChangeBaseComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateChangeBaseComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<StateChangeBaseComp>(); });
    info.AddField(MakeEnumField("ctrlMode", &StateChangeBaseComp::ctrlMode,
                                ControlMode::ThreeUseBiggest, "controller mode"));
    return info;
  }();
  return type;
}

void StateChangeBaseComp::OnWake() {
  // The counter is shared by all instances, so the first to wake gets 1.
  currentID = ++maxID;
}

void StateChangeBaseComp::ChangeState(int32_t /*state*/) {}

void StateChangeBaseComp::ChangeStateByCtrl(int32_t state, int32_t ctrlId) {
  if (ctrlMode == ControlMode::One) {
    ChangeState(state);
    return;
  }
  int32_t count = 1;
  bool smallest = false;
  switch (ctrlMode) {
    case ControlMode::TwoUseSmallest:
      count = 2;
      smallest = true;
      break;
    case ControlMode::TwoUseBiggest:
      count = 2;
      break;
    case ControlMode::ThreeUseSmallest:
      count = 3;
      smallest = true;
      break;
    case ControlMode::ThreeUseBiggest:
      count = 3;
      break;
    default:
      break;
  }
  // Unsent votes count as 0: in TwoUseSmallest, a first vote of 1 from controller 0 gives {1, 0}
  // and folds to 0.
  if (stateBuffer.empty()) stateBuffer.assign(static_cast<size_t>(count), 0);
  // The slots keep the length they were made with; a mode changed later folds what there is.
  const int32_t slots = std::min(count, static_cast<int32_t>(stateBuffer.size()));
  // An id outside the slots stores nothing, yet the fold and ChangeState still run.
  if (ctrlId >= 0 && ctrlId < slots) stateBuffer[static_cast<size_t>(ctrlId)] = state;
  // The starting value bounds the result: TwoUseSmallest turns votes 5 and 4 into 2, and a biggest
  // mode never goes below 0.
  int32_t folded = smallest ? count : 0;
  for (const int32_t vote : stateBuffer) {
    folded = smallest ? std::min(folded, vote) : std::max(folded, vote);
  }
  ChangeState(folded);
}

void StateChangeBaseComp::ResetStateBuffer(int32_t state) {
  // ChangeState is not called, so the shown state stands until the next vote.
  stateBuffer.fill(state);
}

}  // namespace orvessa
