#pragma once

#include <cstdint>

#include "marches/TroopsItem.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

template <class>
class BattleMarchRegistry;

// A march of the arena scene: a march whose root hangs under the arena manager's march root,
// standing on a numbered placement slot. The arena manager creates it from the scripts' table,
// keeps it by id and slot, swaps and drops it; the march tells the scripts when it is made and
// follows the pointer while dragged. Held through std::shared_ptr. Main thread only.
class ArenaTroopsItem : public TroopsItem {
 public:
  // Loads the march-root template, sets the root up under the arena and makes the units; the
  // arena hears "EVT.Arena.OneTroopCreated" with the slot when they are done.
  engine::Routine Generate() override;
  // The creature's selection: "OnClick" with the id when ready.
  void SelectState() override;
  // The script's "OnDrag"; when ready the root stands on the arena's last pointer hit and the
  // slot's selection marker follows.
  void OnDrag() override;
  // The root object's local position.
  void SetPosition(const engine::Vector3& position);

  // The placement slot the march stands on, and the slot it attacks.
  int32_t stanceIdx = 0;
  int32_t targetIdx = 0;

 private:
  // The managers' registry fills a new march in from the scripts' table.
  template <class>
  friend class BattleMarchRegistry;
  // The arena tells the scripts the id of a march that turned toward its target.
  friend class ArenaMgr;

  void OnRootArrived(engine::SceneObject* root);
};

}  // namespace orvessa
