#include "ui/components/UISyncActivator.h"

#include <memory>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UISyncActivator::StaticType() {
  static const engine::TypeInfo type = [] {
    using Activator = UISyncActivator;
    engine::TypeInfo info("UISyncActivator", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Activator>(); });
    info.AddField(engine::MakeField("target", &Activator::target))
        .AddField(engine::MakeField("enableSyncPos", &Activator::enableSyncPos));
    return info;
  }();
  return type;
}

void UISyncActivator::OnStart() {
  if (target) targetRT = target->GetComponent<engine::ui::RectTransform>();
  selfRT = GetComponent<engine::ui::RectTransform>();
}

void UISyncActivator::OnEnable() {
  UpdateState(true);
}

void UISyncActivator::OnDisable() {
  UpdateState(false);
}

void UISyncActivator::UpdateState(bool state) {
  if (state == lastState) return;
  if (target) target->SetActive(state);
  lastState = state;
}

void UISyncActivator::OnTick() {
  if (!enableSyncPos || !selfRT || !targetRT) return;
  const engine::Vector3 position = selfRT->GetTransform()->Position();
  if (engine::Mathf::Approximately(position.x, lastPos.x) &&
      engine::Mathf::Approximately(position.y, lastPos.y)) {
    return;
  }
  targetRT->GetTransform()->SetPosition(position);
  lastPos = position;
}

}  // namespace orvessa
