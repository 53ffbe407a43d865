#pragma once

#include "core/settings/ComponentSingleton.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The back-key support: calls the scripts' registered function when the Android back key is
// pressed. The start-up entry attaches it to its own scene object when it wakes.
class AndroidReturnSupport : public ComponentSingleton<AndroidReturnSupport> {
  ENGINE_COMPONENT(AndroidReturnSupport)

 public:
  // Asserts that the object exists, adds the component to it and returns it.
  static AndroidReturnSupport* New(engine::SceneObject* sceneObject);
};

}  // namespace orvessa
