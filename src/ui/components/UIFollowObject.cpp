#include "ui/components/UIFollowObject.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIFollowObject::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIFollowObject", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIFollowObject>(); });
    info.AddField(engine::MakeField("target", &UIFollowObject::target))
        .AddField(engine::MakeField("targetPoint", &UIFollowObject::targetPoint))
        .AddField(engine::MakeField("pulse", &UIFollowObject::pulse));
    return info;
  }();
  return type;
}

void UIFollowObject::PulseUpdate() {
  OnEnable();
  OnLateTick();
}

void UIFollowObject::OnEnable() {
  visible_ = static_cast<bool>(target) || targetPoint != engine::Vector3();
}

// The element stands at the followed transform's world position (the point while there is
// no transform), moved by the offset.
void UIFollowObject::OnLateTick() {
  visible_ = static_cast<bool>(target) || targetPoint != engine::Vector3();
  if (!visible_) return;
  const engine::Vector3 place = target ? target->Position() : targetPoint;
  GetTransform()->SetPosition(place + offset_);
}

}  // namespace orvessa
