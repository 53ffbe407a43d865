/*
 * Switches behaviour components on and off by state. Votes given to the base class's
 * ChangeStateByCtrl also end in this ChangeState, through the virtual call.
 */
#include "ui/components/StateBehaviourComp.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateBehaviourComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateBehaviourComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateBehaviourComp>(); });
    info.AddField(engine::MakeField("states", &StateBehaviourComp::states))
        .AddField(engine::MakeField("isDisableOpt", &StateBehaviourComp::isDisableOpt))
        .AddField(engine::MakeField("lastState", &StateBehaviourComp::lastState));
    return info;
  }();
  return type;
}

void StateBehaviourComp::ChangeState(int32_t state) {
  // `lastState` starts at -1, so sending -1 first does nothing and the entries keep the enabled
  // flags they came with.
  if (state == lastState) return;
  lastState = state;
  state_kinds::SwitchEntries(states, state, isDisableOpt,
                             [](engine::Behaviour& entry, bool on) { entry.SetEnabled(on); });
}

}  // namespace orvessa
