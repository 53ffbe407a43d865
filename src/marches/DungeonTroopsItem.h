#pragma once

#include <cstdint>
#include <vector>

#include "marches/TroopsItem.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"

namespace orvessa {

template <class>
class BattleMarchRegistry;
class DungeonMgr;

// A march of a dungeon scene: a march whose root hangs under the dungeon manager's march root,
// standing on a numbered placement slot; slot 0 holds the tutorial's guide march. In the
// tutorial battle the player drags march 2001 toward a marked point and sees the route it
// would take, white near the point and red away from it. Held through std::shared_ptr. Main
// thread only.
class DungeonTroopsItem : public TroopsItem {
 public:
  // The tutorial march whose drag is previewed.
  static constexpr int64_t GuideDragTroopId = 2001;

  // Loads the march-root template, sets the root up under the dungeon and makes the units; the
  // guide slot's march is a Guide, any other a Dungeon march.
  engine::Routine Generate() override;
  // The creature's selection: "OnClick" with the id when ready.
  void SelectState() override;
  // The script's "OnDrag"; when ready the root stands on the dungeon's last pointer hit and the
  // slot's selection marker follows.
  void OnDrag() override;
  // The tutorial drag: the script's "OnDrag", then for march 2001 only the route preview from
  // the root to what the pointer is over.
  void OnDragInGuide();
  // The root object's local position: the slot point on the ground, 1.5 units toward -z.
  void SetPosition(const engine::Vector3& position);
  // The root object's local position as given.
  void SetTroopsPosition(const engine::Vector3& pos);

  int32_t stanceIdx = 0;
  int32_t targetIdx = 0;
  // The end of the route previewed during the tutorial drag.
  engine::Vector3 endPoint;
  // The point the tutorial drag should reach.
  engine::Vector3 legalPoint{87.6f, -0.1f, 57.6f};
  // The tutorial drag event has been sent.
  bool bStartDragInGuide = false;

 private:
  // The managers' registry fills a new march in from the scripts' table.
  template <class>
  friend class BattleMarchRegistry;
  // The dungeon names the march by its id in the scripts' events and lookups.
  friend class DungeonMgr;

  void OnRootArrived(engine::SceneObject* root);
  // The first hit on the full-map collider or on a creature's mover, in the hits' order; false
  // (and `hit` cleared) without one.
  static bool IsRayHitCollider(const std::vector<engine::RaycastHit>& hits,
                               engine::RaycastHit& hit);
};

}  // namespace orvessa
