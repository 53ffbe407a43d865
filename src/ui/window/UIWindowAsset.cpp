#include "ui/window/UIWindowAsset.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& UIWindowAsset::StaticType() {
  static const engine::TypeInfo type("UIWindowAsset", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UIWindowAsset>(); });
  return type;
}

}  // namespace orvessa
