/*
 * Holds the engine's description of the replacement marker, whose one field refers to another
 * scene object.
 */
#include "world/mapdata/editor/MapTileReplace.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& MapTileReplace::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapTileReplace", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapTileReplace>(); });
    info.AddField(engine::MakeField("replaceTarget", &MapTileReplace::replaceTarget));
    return info;
  }();
  // The reference stays valid until program exit because the description is a function-local
  // static.
  return type;
}

}  // namespace orvessa
