#include "world/BuildManager.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& BuildManager::StaticType() {
  static const engine::TypeInfo type("BuildManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<BuildManager>(); });
  return type;
}

void BuildManager::ShowAll(bool /*visible*/) {
  // The building groups and the NPC registry join this manager with the city buildings; with
  // neither there is no object to switch.
}

// No buildings are placed yet, so there is nothing to take down or refresh.
void BuildManager::RemoveAllBuild(int64_t /*cityId*/) {}

void BuildManager::ClearAll() {}

void BuildManager::Refresh(int32_t /*oldLv*/, int32_t /*newLv*/) {}

}  // namespace orvessa
