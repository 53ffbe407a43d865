/*
 * Registers the name, base and factory of the view centre marker with the engine's type
 * description.
 */
#include "world/mapdata/editor/MapViewCenterHelper.h"

#include <memory>

#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

const engine::TypeInfo& MapViewCenterHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    // The factory makes a new marker on each call and hands its ownership to the caller.
    engine::TypeInfo info("MapViewCenterHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapViewCenterHelper>(); });
    return info;
  }();
  return type;
}

}  // namespace orvessa
