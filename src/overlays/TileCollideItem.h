#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The label-declutter item of a map object (a city centre, a building): which map object it
// belongs to, and its rest position for the declutter manager it registers with. Main thread
// only.
class TileCollideItem : public engine::Behaviour {
  ENGINE_COMPONENT(TileCollideItem)

 public:
  // The id of the map object the item belongs to (taps resolve buildings by it).
  int64_t attchID = 0;
  bool isActive = false;

  // Records the item's local position and its collider's ground offset as rest positions.
  void ResetInitLocalPos();
  // A uniform local scale.
  void SetScale(float scale);
  // Registers with the declutter manager on this object or a parent.
  void AddSelf();
  // Leaves that manager.
  void RemoveSelf();
};

}  // namespace orvessa
