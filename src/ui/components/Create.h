#pragma once

#include <cstdint>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The scene's number pop-up spawner; the first one to wake is the instance. Here: the pop-up
// the toolkit asks for.
class Create : public ComponentSingleton<Create> {
  ENGINE_COMPONENT(Create)

 public:
  // Scene field: the template of one pop-up. Its own label shows the number; its child "Crit"
  // is the critical part, whose own label shows the critical number.
  engine::Ref<engine::SceneObject> gameObj;

  // Makes a pop-up from the template under this object at local (0, 50, 0) showing `number`;
  // its "Crit" part shows `crit` and is active only when `crit` is above 1. Without a template:
  // a warning line and nothing.
  void SetPose(int32_t number, int32_t crit);
};

}  // namespace orvessa
