#include "world/TileGroupTable.h"

#include <memory>

#include "world/objects/ProceduralGroup.h"

namespace orvessa {

namespace {

// Room for the tiles of a small map before the first growth.
constexpr size_t kFirstEntries = 64;

}  // namespace

size_t TileGroupTable::Home(int32_t key, size_t mask) {
  // Tile keys are x * 1000 + z: neighbours differ in the low digits only, so the bits are
  // mixed (a 32-bit multiplicative hash) before the mask picks the entry.
  const uint32_t mixed = static_cast<uint32_t>(key) * 2654435769u;
  return static_cast<size_t>(mixed ^ (mixed >> 16)) & mask;
}

const std::shared_ptr<ProceduralGroup>* TileGroupTable::FindOrAdd(int32_t key) {
  if (const std::shared_ptr<ProceduralGroup>* found = Find(key)) return found;
  if ((ordered_.size() + 1) * 2 > entries_.size()) Grow();
  const std::shared_ptr<ProceduralGroup>* made =
      &ordered_.emplace(key, std::make_shared<ProceduralGroup>()).first->second;
  Insert({key, made->get(), made});
  return made;
}

void TileGroupTable::Clear() {
  entries_.clear();
  ordered_.clear();
}

void TileGroupTable::Insert(const Entry& entry) {
  const size_t mask = entries_.size() - 1;
  size_t i = Home(entry.key, mask);
  while (entries_[i].slot) i = (i + 1) & mask;
  entries_[i] = entry;
}

void TileGroupTable::Grow() {
  std::vector<Entry> old;
  old.swap(entries_);
  entries_.resize(old.empty() ? kFirstEntries : old.size() * 2);
  for (const Entry& entry : old) {
    if (entry.slot) Insert(entry);
  }
}

}  // namespace orvessa
