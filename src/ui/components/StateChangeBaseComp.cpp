#include "ui/components/StateChangeBaseComp.h"

#include <algorithm>
#include <memory>

#include "ui/components/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& StateChangeBaseComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateChangeBaseComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<StateChangeBaseComp>(); });
    info.AddField(MakeEnumField("ctrlMode", &StateChangeBaseComp::ctrlMode,
                                CtrlMode::ThreeUseBiggest, "controller mode"));
    return info;
  }();
  return type;
}

void StateChangeBaseComp::ChangeState(int32_t /*state*/) {}

void StateChangeBaseComp::ChangeStateByCtrl(int32_t state, int32_t ctrlId) {
  if (ctrlMode == CtrlMode::One) {
    ChangeState(state);
    return;
  }
  const bool three =
      ctrlMode == CtrlMode::ThreeUseSmallest || ctrlMode == CtrlMode::ThreeUseBiggest;
  const int32_t count = three ? 3 : 2;
  if (ctrlId >= 0 && ctrlId < count) ctrlStates_[static_cast<size_t>(ctrlId)] = state;
  const auto begin = ctrlStates_.begin();
  const auto end = begin + count;
  if (ctrlMode == CtrlMode::TwoUseSmallest || ctrlMode == CtrlMode::ThreeUseSmallest) {
    ChangeState(std::min(count, *std::min_element(begin, end)));
  } else {
    ChangeState(std::max(0, *std::max_element(begin, end)));
  }
}

}  // namespace orvessa
