#include "ui/window/UIWindowAsset.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIWindowAsset::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIWindowAsset", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIWindowAsset>(); });
    info.AddField(engine::MakeField("modelArray", &UIWindowAsset::modelArray));
    return info;
  }();
  return type;
}

}  // namespace orvessa
