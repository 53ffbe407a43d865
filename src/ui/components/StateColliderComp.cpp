#include "ui/components/StateColliderComp.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateColliderComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateColliderComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateColliderComp>(); });
    info.AddField(engine::MakeField("states", &StateColliderComp::states))
        .AddField(engine::MakeField("isDisableOpt", &StateColliderComp::isDisableOpt))
        .AddField(engine::MakeField("lastState", &StateColliderComp::lastState));
    return info;
  }();
  return type;
}

void StateColliderComp::ChangeState(int32_t state) {
  if (state == lastState) return;
  lastState = state;
  state_kinds::SwitchEntries(states, state, isDisableOpt,
                             [](engine::Collider& entry, bool on) { entry.SetEnabled(on); });
}

}  // namespace orvessa
