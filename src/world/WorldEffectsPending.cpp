// Placeholders until the effects land (helper "world" replaces this file).
#include <string>

#include "world/World.h"

namespace orvessa {

int64_t World::PlayEffect(const std::string& /*prefab*/, int32_t /*x*/, int32_t /*y*/,
                          float /*destroyTime*/, float /*scale*/, bool /*alwaysInSight*/) {
  return 0;
}

int64_t World::PlayEffect(const std::string& /*prefab*/, const engine::Vector3& /*worldPosition*/,
                          float /*destroyTime*/, float /*scale*/) {
  return 0;
}

void World::RemoveEffect(int64_t /*id*/) {}

}  // namespace orvessa
