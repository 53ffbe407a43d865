#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class TileCollideItem;

// The label-declutter component of a map entity: the declutter items registered with it, kept
// by descending priority. The object dragger also looks for it (in the entity's children, then
// its parents) to aim its drag effects at its transform. Main thread only.
class TileCollideManager : public engine::Behaviour {
  ENGINE_COMPONENT(TileCollideManager)

 public:
  // Adds a declutter item (once), sorts the items by descending priority (equal priorities in
  // the order they came) and asks for a full re-evaluation. Nothing for none.
  void Add(TileCollideItem* item);
  // Drops the item; nothing when it is not registered.
  void Remove(TileCollideItem* item);

 protected:
  std::vector<engine::Ref<TileCollideItem>> _items;
  // The next evaluation looks at every item, not only the changed ones.
  bool _needFullUpdate = false;
};

}  // namespace orvessa
