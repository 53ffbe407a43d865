#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class TileCollideManager;

// The label-declutter item of a map object (a city centre, a building): which map object it
// belongs to, its rest position, and its place in the declutter manager it registers with (on
// its own object or the nearest parent that carries one). Main thread only.
class TileCollideItem : public engine::Behaviour {
  ENGINE_COMPONENT(TileCollideItem)

 public:
  // The id of the map object the item belongs to (taps resolve buildings by it).
  int64_t attchID = 0;
  bool isActive = false;
  // The manager keeps its items ordered by this, highest first.
  int32_t priority = 0;

  // Records the item's local position and its collider's ground offset as rest positions.
  void ResetInitLocalPos();
  // A uniform local scale.
  void SetScale(float scale);
  // Registers with the declutter manager on this object or a parent; a warning and nothing
  // when there is none.
  void AddSelf();
  // Leaves the manager it registered with; nothing when it is in none.
  void RemoveSelf();

 protected:
  void OnDestroy() override;

  // The rest positions ResetInitLocalPos recorded.
  engine::Vector3 _initLocalPos;
  engine::Vector3 _initColliderCenter;
};

}  // namespace orvessa
