#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {

const engine::TypeInfo& SpawnBehaviour::StaticType() {
  // A base: pooled components derive from it.
  static const engine::TypeInfo type("SpawnBehaviour", &engine::Behaviour::StaticType(), nullptr);
  return type;
}

}  // namespace orvessa
