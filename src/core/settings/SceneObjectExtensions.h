#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// Scene-object conveniences.
class SceneObjectExtensions {
 public:
  SceneObjectExtensions() = delete;

  // The object's component of type T, added when it has none; null for no object.
  template <class T>
  static T* GetOrAddComponent(engine::SceneObject* object) {
    return object ? object->GetOrAddComponent<T>() : nullptr;
  }

  // The names from the root down to the object joined by "\", then one space, for log and
  // debug lines; the empty text for no object.
  static std::string GetUri(const engine::SceneObject* object);
};

}  // namespace orvessa
