#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings/ComponentSingleton.h"

namespace orvessa {

class MapBiology;
class Tilod2item;

// The manager of the far-zoom symbols, a component singleton: creates a creature's symbol
// record, finds it by id and destroys it. Here: the records the creature base creates and
// destroys, listed as soon as they are made. The symbol objects (their template, root, arrival,
// tint by relation, head part and fade-in), the symbol's walk from the creature's remaining
// points and the destruction of every record come
// with the symbols. Main thread only.
class TroopsItemLod2 : public ComponentSingleton<TroopsItemLod2> {
  ENGINE_COMPONENT(TroopsItemLod2)

 public:
  using CreateCallback = std::function<void(const std::shared_ptr<Tilod2item>& item)>;

  // A new record for the creature (its data's id and speed, its unit type and path points),
  // listed and handed to `callback`. No creature: `callback` gets none and an error line
  // follows; a creature without data: an error line and no call; a record listed for the id
  // already, or no manager: `callback` gets none.
  static void Create(MapBiology* mapBiology, const CreateCallback& callback);
  // Forgets the last listed record of an id above 0; its symbol object, when it has one, goes
  // back to the asset cache.
  static void Destroy(int64_t id);
  // A record of the id is listed; the first one of the id, or none.
  bool IsExist(int64_t id) const;
  std::shared_ptr<Tilod2item> Get(int64_t id) const;
  // Get on the manager; none without one.
  static std::shared_ptr<Tilod2item> GetTroopsItemLod2(int64_t id);

  // The listed records, oldest first.
  std::vector<std::shared_ptr<Tilod2item>> tilod2Items;
  // The current zoom level, set by the march manager on every zoom-level change.
  int32_t currLod = 0;
};

}  // namespace orvessa
