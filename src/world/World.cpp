#include "world/World.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& World::StaticType() {
  static const engine::TypeInfo type("World", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<World>(); });
  return type;
}

World* World::Instance() {
  return instance.Get();
}

void World::OnLodChanged(int /*oldLevel*/, int /*newLevel*/) {}

void World::OnWake() {
  instance = engine::Ref<World>(this);
}

void World::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
