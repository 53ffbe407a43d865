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
// destroys; the symbol objects, their tint, head and walk come with the symbols. Main thread
// only.
class TroopsItemLod2 : public ComponentSingleton<TroopsItemLod2> {
  ENGINE_COMPONENT(TroopsItemLod2)

 public:
  using CreateCallback = std::function<void(const std::shared_ptr<Tilod2item>& item)>;

  // A new record for the creature (id, speed, unit type, path); `callback` gets it, or none
  // for a creature without data or one that has a record already.
  static void Create(MapBiology* mapBiology, const CreateCallback& callback);
  // Forgets the record of the id.
  static void Destroy(int64_t id);
  bool IsExist(int64_t id) const;
  std::shared_ptr<Tilod2item> Get(int64_t id) const;
  static std::shared_ptr<Tilod2item> GetTroopsItemLod2(int64_t id);

  std::vector<std::shared_ptr<Tilod2item>> tilod2Items;
};

}  // namespace orvessa
