#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// True when the host component is alive and neither it nor its object waits to be destroyed.
// A host whose destroy is pending would silently drop every routine started on it when the
// destroy lands, so the services that own such hosts make a new one instead.
bool IsUsableHost(const engine::Component* host);

// A T on a new root object named `name` that is kept across scene loads; null when no player
// runs (there is nowhere to put the object).
template <class T>
T* CreatePersistentHost(const std::string& name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  if (!object) return nullptr;
  engine::SceneManager::KeepAcrossSceneLoads(object);
  return object->AddComponent<T>();
}

}  // namespace orvessa
