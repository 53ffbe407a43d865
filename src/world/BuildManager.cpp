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

}  // namespace orvessa
