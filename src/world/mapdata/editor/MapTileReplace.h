#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The object the authoring tools put in place of this one. A marker for the
// map-authoring tools: it does nothing at run time.
class MapTileReplace : public engine::Behaviour {
  ENGINE_COMPONENT(MapTileReplace)

 public:
  engine::Ref<engine::SceneObject> replaceTarget;
};

}  // namespace orvessa
