#pragma once

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Holds the map's serialized navigation graph in the scene, for PathfindingMgr.LoadNavGraph.
class MapNavGraphAsset : public engine::Behaviour {
  ENGINE_COMPONENT(MapNavGraphAsset)

 public:
  // The graph bytes (a template field).
  engine::Ref<engine::TextAsset> GraphData;
};

}  // namespace orvessa
