#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

class ProceduralGroup;

// The world's tile groups by tile key. Walks go in key order (the registry's clearing and its
// dumps visit the groups that way); lookups go through a flat open-addressed index beside the
// ordered map, since the streaming manager looks up every tile it ever made on each level-A
// update, which over a whole map is thousands of lookups a frame: one probe into a contiguous
// array finds the key, the ordered map's slot and the group itself, with no node to chase.
// Groups are never removed one by one: the table only grows until it is cleared, so the index
// needs no deletion marks. Main thread only.
class ORVESSA_INTERNAL TileGroupTable {
 public:
  using Ordered = std::map<int32_t, std::shared_ptr<ProceduralGroup>>;

  // The group's slot for `key`, or none.
  const std::shared_ptr<ProceduralGroup>* Find(int32_t key) const {
    const Entry* entry = FindEntry(key);
    return entry ? entry->slot : nullptr;
  }
  // The group for `key` without touching its slot, or none.
  ProceduralGroup* FindGroup(int32_t key) const {
    const Entry* entry = FindEntry(key);
    return entry ? entry->group : nullptr;
  }
  // The slot for `key`, made (holding a new empty group) when missing.
  const std::shared_ptr<ProceduralGroup>* FindOrAdd(int32_t key);
  void Clear();
  Ordered::const_iterator begin() const { return ordered_.begin(); }
  Ordered::const_iterator end() const { return ordered_.end(); }
  size_t size() const { return ordered_.size(); }
  bool empty() const { return ordered_.empty(); }

 private:
  // One index entry; a free one has no slot. Map nodes never move, so the slot can point into
  // them, and the group a slot holds is never replaced, so its raw pointer stays right too.
  struct Entry {
    int32_t key = 0;
    ProceduralGroup* group = nullptr;
    const std::shared_ptr<ProceduralGroup>* slot = nullptr;
  };

  static size_t Home(int32_t key, size_t mask);
  const Entry* FindEntry(int32_t key) const {
    if (entries_.empty()) return nullptr;
    const size_t mask = entries_.size() - 1;
    for (size_t i = Home(key, mask);; i = (i + 1) & mask) {
      const Entry& entry = entries_[i];
      if (!entry.slot) return nullptr;
      if (entry.key == key) return &entry;
    }
  }
  void Insert(const Entry& entry);
  void Grow();

  Ordered ordered_;
  // Power-of-two size, at most half full, so every probe ends at a free entry.
  std::vector<Entry> entries_;
};

}  // namespace orvessa
