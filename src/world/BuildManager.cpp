#include "world/BuildManager.h"

#include <memory>
#include <utility>

namespace orvessa {

const engine::TypeInfo& BuildManager::StaticType() {
  static const engine::TypeInfo type("BuildManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<BuildManager>(); });
  return type;
}

// Placeholders until the buildings land (helper "buildings").
void BuildManager::ShowAll(bool /*visible*/) {}
void BuildManager::RemoveAllBuild(int64_t /*cityId*/) {}
void BuildManager::ClearAll() {}
void BuildManager::LoadBuildsByCity(int64_t /*cityId*/, std::function<void()> loadedAction) {
  if (loadedAction) loadedAction();
}
void BuildManager::UnloadBuildsByCity(int64_t /*cityId*/) {}
void BuildManager::ShowBuildByCity(int64_t /*cityId*/) {}
void BuildManager::HideBuildByCity(int64_t /*cityId*/) {}

}  // namespace orvessa
