#include "ui/components/StatePositionComp.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StatePositionComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StatePositionComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StatePositionComp>(); });
    info.AddField(engine::MakeField("states", &StatePositionComp::states))
        .AddField(engine::MakeField("target", &StatePositionComp::target));
    return info;
  }();
  return type;
}

void StatePositionComp::ChangeState(int32_t state) {
  if (!state_kinds::HasState(state, states.size())) return;
  engine::Transform* moved = target.Get();
  if (!moved) {
    state_kinds::Warn("missing target " + GetName());
    return;
  }
  moved->SetLocalPosition(states[static_cast<size_t>(state)]);
}

}  // namespace orvessa
