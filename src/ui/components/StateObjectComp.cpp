#include "ui/components/StateObjectComp.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateObjectComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateObjectComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateObjectComp>(); });
    info.AddField(engine::MakeField("states", &StateObjectComp::states))
        .AddField(engine::MakeField("isHideOpt", &StateObjectComp::isHideOpt))
        .AddField(engine::MakeField("lastState", &StateObjectComp::lastState));
    return info;
  }();
  return type;
}

void StateObjectComp::ChangeState(int32_t state) {
  if (state == lastState) return;
  lastState = state;
  state_kinds::SwitchEntries(states, state, isHideOpt,
                             [](engine::SceneObject& entry, bool on) { entry.SetActive(on); });
}

}  // namespace orvessa
