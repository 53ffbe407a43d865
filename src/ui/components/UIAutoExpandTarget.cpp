/*
 * Describes the marker component to the engine's type system; it has no behaviour of its own, and
 * its serialized groupId is what a sizer compares when counting.
 */
#include "ui/components/UIAutoExpandTarget.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIAutoExpandTarget::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIAutoExpandTarget", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIAutoExpandTarget>(); });
    info.AddField(engine::MakeField("groupId", &UIAutoExpandTarget::groupId));
    return info;
  }();
  return type;
}

}  // namespace orvessa
