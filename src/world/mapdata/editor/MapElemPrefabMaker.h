#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The authoring tools' template maker: the chosen objects and the folder it writes to. A marker for
// the map-authoring tools: it does nothing at run time.
class MapElemPrefabMaker : public engine::Behaviour {
  ENGINE_COMPONENT(MapElemPrefabMaker)

 public:
  std::vector<engine::Ref<engine::SceneObject>> chooice;
  engine::Ref<engine::Object> outputFolder;
};

}  // namespace orvessa
