#include "ui/components/StateColorComp.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateColorComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateColorComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateColorComp>(); });
    info.AddField(engine::MakeField("states", &StateColorComp::states))
        .AddField(engine::MakeField("rendererOpt", &StateColorComp::rendererOpt));
    return info;
  }();
  return type;
}

void StateColorComp::OnStart() {
  if (!rendererOpt) rendererOpt = GetComponent<engine::SpriteRenderer>();
}

void StateColorComp::ChangeState(int32_t state) {
  if (!state_kinds::HasState(state, states.size())) return;
  engine::SpriteRenderer* target = rendererOpt.Get();
  if (!target) {
    state_kinds::Warn("missing Renderer " + GetName());
    return;
  }
  target->SetColor(states[static_cast<size_t>(state)]);
}

}  // namespace orvessa
