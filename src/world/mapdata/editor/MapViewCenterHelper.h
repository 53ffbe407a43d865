#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Marks the view centre of the map editor's scene. A marker for the
// map-authoring tools: it does nothing at run time.
class MapViewCenterHelper : public engine::Behaviour {
  ENGINE_COMPONENT(MapViewCenterHelper)
};

}  // namespace orvessa
