#include "overlays/TileCollideManager.h"

#include <algorithm>
#include <memory>

#include "overlays/TileCollideItem.h"

namespace orvessa {

const engine::TypeInfo& TileCollideManager::StaticType() {
  static const engine::TypeInfo type("TileCollideManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TileCollideManager>(); });
  return type;
}

void TileCollideManager::Add(TileCollideItem* item) {
  if (!item) return;
  // Items destroyed since they came leave empty references behind.
  std::erase_if(_items, [](const engine::Ref<TileCollideItem>& each) { return !each; });
  const bool known = std::any_of(_items.begin(), _items.end(),
                                 [item](const auto& each) { return each.Get() == item; });
  if (!known) _items.emplace_back(item);
  std::stable_sort(_items.begin(), _items.end(),
                   [](const auto& a, const auto& b) { return a->priority > b->priority; });
  _needFullUpdate = true;
}

void TileCollideManager::Remove(TileCollideItem* item) {
  std::erase_if(_items, [item](const engine::Ref<TileCollideItem>& each) {
    return !each || each.Get() == item;
  });
}

}  // namespace orvessa
