#include "ui/components/UIAutoExpandSizer.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIAutoExpandSizer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIAutoExpandSizer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIAutoExpandSizer>(); });
    info.AddField(engine::MakeField("groupId", &UIAutoExpandSizer::groupId));
    return info;
  }();
  return type;
}

}  // namespace orvessa
