#include "overlays/TileCollideManager.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& TileCollideManager::StaticType() {
  static const engine::TypeInfo type("TileCollideManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TileCollideManager>(); });
  return type;
}

}  // namespace orvessa
