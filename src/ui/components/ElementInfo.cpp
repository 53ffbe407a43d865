/*
 * Describes ElementInfo to the engine's type system, with its text registered as a serialized
 * field and a factory that creates an empty component.
 */
#include "ui/components/ElementInfo.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ElementInfo::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ElementInfo", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ElementInfo>(); });
    info.AddField(engine::MakeField("info", &ElementInfo::info));
    return info;
  }();
  return type;
}

}  // namespace orvessa
