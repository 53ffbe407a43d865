#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The authoring tools' river check: the objects it found and those whose flow it reversed. A marker
// for the map-authoring tools: it does nothing at run time.
class MapRiverDirection : public engine::Behaviour {
  ENGINE_COMPONENT(MapRiverDirection)

 public:
  std::vector<engine::Ref<engine::SceneObject>> findResult;
  std::vector<engine::Ref<engine::SceneObject>> reversedFlow;
};

}  // namespace orvessa
