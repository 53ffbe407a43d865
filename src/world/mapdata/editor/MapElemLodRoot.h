#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Marks the root of a map element's zoom-level forms. A marker for the
// map-authoring tools: it does nothing at run time.
class MapElemLodRoot : public engine::Behaviour {
  ENGINE_COMPONENT(MapElemLodRoot)
};

}  // namespace orvessa
