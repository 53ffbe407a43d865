#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The obstacle parts of a map element: its main body, the walkable and unwalkable parts and
// the parts where no city may stand. A marker for the
// map-authoring tools: it does nothing at run time.
class MapElemObstacleNode : public engine::Behaviour {
  ENGINE_COMPONENT(MapElemObstacleNode)

 public:
  engine::Ref<engine::SceneObject> mainBody;
  engine::Ref<engine::SceneObject> walkable;
  std::vector<engine::Ref<engine::SceneObject>> unwalkables;
  std::vector<engine::Ref<engine::SceneObject>> noCityObs;
};

}  // namespace orvessa
