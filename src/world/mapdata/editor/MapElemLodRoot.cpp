/*
 * Describes the root marker to the engine's type system: its name, its base type and how to make
 * one.
 */
#include "world/mapdata/editor/MapElemLodRoot.h"

#include <memory>

#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

const engine::TypeInfo& MapElemLodRoot::StaticType() {
  // Built on the first call and shared by later ones; with no fields to add, the constructor
  // arguments complete it.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapElemLodRoot", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapElemLodRoot>(); });
    return info;
  }();
  return type;
}

}  // namespace orvessa
