/*
 * Runs the activation list that belongs to a newly sent state index; StaticType registers the
 * lists and the current index as fields.
 */
#include "ui/components/StateActivatorComp.h"

#include <cstddef>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/SelfActivatorEntriesCodec.h"

namespace orvessa {

const engine::TypeInfo& StateActivatorComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateActivatorComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<StateActivatorComp>(); });
    info.AddField(engine::MakeField("stateDefines", &StateActivatorComp::stateDefines));
    info.AddField(engine::MakeField("state", &StateActivatorComp::state));
    return info;
  }();
  return type;
}

void StateActivatorComp::UpdateState(int32_t newState) {
  if (newState == state) return;
  // Stored before the list runs, so a nested call with the same index returns at once.
  state = newState;
  if (newState < 0 || static_cast<std::size_t>(newState) >= stateDefines.size()) return;
  // Passing this component as host is what lets StopAllRoutines in OnDisable cancel the delayed
  // entries.
  SelfActivatorComp::ActiveEntries(stateDefines[static_cast<std::size_t>(newState)], this);
}

void StateActivatorComp::OnDisable() {
  StopAllRoutines();
}

}  // namespace orvessa
