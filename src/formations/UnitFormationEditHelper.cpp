/*
 * Describes UnitFormationEditHelper to the engine's serializer, with its reference to a layout as
 * the one registered field; the type record is built once and then reused.
 */
#include "formations/UnitFormationEditHelper.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UnitFormationEditHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UnitFormationEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UnitFormationEditHelper>(); });
    info.AddField(engine::MakeField("target", &UnitFormationEditHelper::target));
    return info;
  }();
  return type;
}

}  // namespace orvessa
