#include "world/ElementTag.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ElementTag::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ElementTag", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ElementTag>(); });
    info.AddField(engine::MakeField("ElementType", &ElementTag::elementType));
    return info;
  }();
  return type;
}

}  // namespace orvessa
