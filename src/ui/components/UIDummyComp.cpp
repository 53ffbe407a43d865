/*
 * Describes the attachment marker to the serializer: its parent type, how to create one, and the
 * single reference "dummy" that a template fills in.
 */
#include "ui/components/UIDummyComp.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIDummyComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIDummyComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIDummyComp>(); });
    info.AddField(engine::MakeField("dummy", &UIDummyComp::dummy));
    return info;
  }();
  return type;
}

}  // namespace orvessa
