/*
 * Describes UnitFollowPoint to the engine's serializer; the type record is built once, on the
 * first StaticType call, and the same object is returned afterwards.
 */
#include "formations/UnitFollowPoint.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UnitFollowPoint::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UnitFollowPoint", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UnitFollowPoint>(); });
    info.AddField(engine::MakeField("unitType", &UnitFollowPoint::unitType));
    return info;
  }();
  return type;
}

}  // namespace orvessa
