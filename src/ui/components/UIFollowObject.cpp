#include "ui/components/UIFollowObject.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIFollowObject::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIFollowObject", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIFollowObject>(); });
    info.AddField(engine::MakeField("target", &UIFollowObject::target));
    info.AddField(engine::MakeField("targetPoint", &UIFollowObject::targetPoint));
    info.AddField(engine::MakeField("pulse", &UIFollowObject::pulse));
    return info;
  }();
  return type;
}

// The enable and placement steps come with the follower's own work; until then a pulse keeps
// the element where it stands and its visibility as last found.
void UIFollowObject::PulseUpdate() {}

}  // namespace orvessa
