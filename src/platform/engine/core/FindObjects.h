#pragma once

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

// The first component of type T (derived types count) on an object active in its hierarchy,
// enabled or not, across the loaded scenes in load order, each scene's roots in order and
// depth first below each root; nullptr when there is none.
template <class T>
T* FindObjectOfType() {
  const int count = SceneManager::SceneCount();
  for (int i = 0; i < count; ++i) {
    const Scene scene = SceneManager::GetSceneAt(i);
    if (!scene.IsValid()) continue;
    for (SceneObject* root : scene.GetRootObjects()) {
      if (!root) continue;
      if (T* found = root->GetComponentInChildren<T>(false)) return found;
    }
  }
  return nullptr;
}

}  // namespace engine
