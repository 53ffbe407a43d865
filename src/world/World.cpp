#include "world/World.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "world/ProceduralCity.h"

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

void World::DebugPrint() {
  // The facade holds no streamed objects yet, so the dump names the facade alone.
  engine::Debug::Log(Format("[World] {0}: no streamed objects", GetSceneObject()->GetName()));
}

void World::OnWake() {
  instance = engine::Ref<World>(this);
}

void World::OnDestroy() {
  // The cities' scene objects go with the facade; the own city id stays for the next map.
  for (const auto& entry : _cityDict) {
    entry.second->Destroy();
    entry.second->_isRelease = true;
  }
  _cityDict.clear();
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
