/*
 * Shows a state as a text colour, entry i of the list being the colour of state i. Start fills in
 * the target that each later state change writes to.
 */
#include "ui/components/StateTextColorComp.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateTextColorComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateTextColorComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateTextColorComp>(); });
    info.AddField(engine::MakeField("states", &StateTextColorComp::states))
        .AddField(engine::MakeField("rendererOpt", &StateTextColorComp::rendererOpt));
    return info;
  }();
  return type;
}

void StateTextColorComp::OnStart() {
  // A target wired in the template wins over the object's own text.
  if (!rendererOpt) rendererOpt = GetComponent<engine::ui::Text>();
}

void StateTextColorComp::ChangeState(int32_t state) {
  // Has to come before the indexing below, where the cast would turn a negative state into a huge
  // index.
  if (!state_kinds::HasState(state, states.size())) return;
  engine::ui::Text* target = rendererOpt.Get();
  if (!target) {
    state_kinds::Warn("missing Renderer " + GetName());
    return;
  }
  target->SetColor(states[static_cast<size_t>(state)]);
}

}  // namespace orvessa
