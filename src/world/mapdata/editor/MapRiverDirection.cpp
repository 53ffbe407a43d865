/*
 * Supplies the type description of the river check, with both of its object lists registered as
 * named fields.
 */
#include "world/mapdata/editor/MapRiverDirection.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapRiverDirection::StaticType() {
  static const engine::TypeInfo type = [] {
    // The base's StaticType() runs inside this initialiser, so the base description exists before
    // this one is finished.
    engine::TypeInfo info("MapRiverDirection", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapRiverDirection>(); });
    info.AddField(engine::MakeField("findResult", &MapRiverDirection::findResult))
        .AddField(engine::MakeField("reversedFlow", &MapRiverDirection::reversedFlow));
    return info;
  }();
  return type;
}

}  // namespace orvessa
