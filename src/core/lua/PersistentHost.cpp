#include "core/lua/PersistentHost.h"

namespace orvessa {

bool IsUsableHost(const engine::Component* host) {
  if (!host || !host->IsAlive() || host->IsDestroyPending()) return false;
  const engine::SceneObject* object = host->GetSceneObject();
  return object && !object->IsDestroyPending();
}

}  // namespace orvessa
