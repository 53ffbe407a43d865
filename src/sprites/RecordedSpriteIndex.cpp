/*
 * Implements a hash table with linear probing that maps names to sprites. Find, Assign and Erase
 * all go through Probe, which ends at the matching slot or at the first free one. That search
 * relies on there being a free slot, which Assign ensures by growing the table before it inserts,
 * and on Erase leaving no gaps inside a run.
 */
#include "sprites/RecordedSpriteIndex.h"

#include <functional>
#include <utility>

namespace orvessa {

namespace {

// A power of two, and growth doubles it, so that hash & (capacity - 1) picks a slot without a
// division.
constexpr size_t kFirstCapacity = 64;

}  // namespace

uint64_t RecordedSpriteIndex::HashOf(std::string_view name) {
  return std::hash<std::string_view>{}(name);
}

size_t RecordedSpriteIndex::Probe(std::string_view name, uint64_t hash) const {
  size_t index = static_cast<size_t>(hash) & mask_;
  // The stored hashes are compared first, so names are compared only when the full hashes agree.
  while (slots_[index].used && (slots_[index].hash != hash || slots_[index].name != name)) {
    index = (index + 1) & mask_;
  }
  return index;
}

engine::Sprite* RecordedSpriteIndex::Find(std::string_view name) const {
  if (count_ == 0) return nullptr;
  const Slot& slot = slots_[Probe(name, HashOf(name))];
  if (!slot.used) return nullptr;
  const uint64_t deaths = engine::Object::DeathCount();
  // An equal count means no object has died since the last check, so the raw pointer can be
  // returned without asking the reference.
  if (slot.aliveAt == deaths) return slot.pointer;
  engine::Sprite* sprite = slot.sprite.Get();
  if (sprite) slot.aliveAt = deaths;
  return sprite;
}

void RecordedSpriteIndex::Assign(const std::string& name,
                                 const engine::Ref<engine::Sprite>& sprite) {
  // At most half full, so that probe runs stay short.
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const uint64_t hash = HashOf(name);
  Slot& slot = slots_[Probe(name, hash)];
  if (!slot.used) {
    slot.used = true;
    slot.hash = hash;
    slot.name = name;
    ++count_;
  }
  slot.sprite = sprite;
  slot.pointer = sprite.Get();
  // A value the death count does not reach in practice, so the first Find after this checks the
  // reference before relying on the pointer.
  slot.aliveAt = UINT64_MAX;
}

void RecordedSpriteIndex::Erase(std::string_view name) {
  if (count_ == 0) return;
  size_t hole = Probe(name, HashOf(name));
  if (!slots_[hole].used) return;
  slots_[hole] = Slot{};
  --count_;
  // Moves later entries of the run back into the hole when their home slot allows it, so that
  // every entry stays reachable from its home slot without markers for removed entries.
  for (size_t next = (hole + 1) & mask_; slots_[next].used; next = (next + 1) & mask_) {
    const size_t home = static_cast<size_t>(slots_[next].hash) & mask_;
    // Whether the entry's home lies after the hole and up to its own slot, counted around the
    // table's end. With 64 slots, hole 62 and next 1, homes 63, 0 and 1 stay put, while an entry
    // with home 61 or 62 moves into the hole.
    const bool homeBetween =
        hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (homeBetween) continue;
    slots_[hole] = std::move(slots_[next]);
    slots_[next] = Slot{};
    hole = next;
  }
}

void RecordedSpriteIndex::Clear() {
  slots_.clear();
  mask_ = 0;
  count_ = 0;
}

void RecordedSpriteIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  // With 64 slots and 32 names held, Assign computes 33 * 2 = 66 > 64 and the table goes to 128.
  const size_t capacity = old.empty() ? kFirstCapacity : old.size() * 2;
  slots_ = std::vector<Slot>(capacity);
  mask_ = capacity - 1;
  for (Slot& slot : old) {
    if (!slot.used) continue;
    size_t index = static_cast<size_t>(slot.hash) & mask_;
    while (slots_[index].used) index = (index + 1) & mask_;
    slots_[index] = std::move(slot);
  }
}

}  // namespace orvessa
