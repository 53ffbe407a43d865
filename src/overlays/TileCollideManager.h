#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

class TileCollideItem;

// The label-declutter component of a map entity. Here: the marker the object dragger looks for
// (in the entity's children, then its parents) to aim its drag effects at its transform.
class TileCollideManager : public engine::Behaviour {
  ENGINE_COMPONENT(TileCollideManager)

 public:
  // Adds a declutter item (helper "city" makes this real).
  void Add(TileCollideItem* item);
};

}  // namespace orvessa
