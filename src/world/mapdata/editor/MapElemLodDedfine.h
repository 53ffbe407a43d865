#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The zoom-level forms of a map element, and whether its river runs the other way. A marker for the
// map-authoring tools: it does nothing at run time.
class MapElemLodDedfine : public engine::Behaviour {
  ENGINE_COMPONENT(MapElemLodDedfine)

 public:
  std::vector<engine::Ref<engine::SceneObject>> lodDefines;
  bool riveDirection = false;
};

}  // namespace orvessa
