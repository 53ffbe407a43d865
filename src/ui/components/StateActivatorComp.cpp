#include "ui/components/StateActivatorComp.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& StateActivatorComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateActivatorComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<StateActivatorComp>(); });
    info.AddField(engine::MakeField("state", &StateActivatorComp::state));
    return info;
  }();
  return type;
}

void StateActivatorComp::UpdateState(int32_t newState) {
  if (newState == state) return;
  state = newState;
}

}  // namespace orvessa
