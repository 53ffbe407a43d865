#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/Internal.h"

namespace orvessa {

class ProceduralGroup;

// The world's tile groups by tile key. Walks go in key order (the registry's clearing and its
// dumps visit the groups that way); lookups go through a hash index beside the ordered map,
// since the streaming manager looks up every tile it ever made on each level-A update, which
// over a whole map is thousands of lookups a frame. Groups are never removed one by one: the
// table only grows until it is cleared. Main thread only.
class ORVESSA_INTERNAL TileGroupTable {
 public:
  using Ordered = std::map<int32_t, std::shared_ptr<ProceduralGroup>>;

  // The group's slot for `key`, or none.
  const std::shared_ptr<ProceduralGroup>* Find(int32_t key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
  }
  // The slot for `key`, made (holding a new empty group) when missing.
  const std::shared_ptr<ProceduralGroup>* FindOrAdd(int32_t key);
  void Clear() {
    index_.clear();
    ordered_.clear();
  }
  Ordered::const_iterator begin() const { return ordered_.begin(); }
  Ordered::const_iterator end() const { return ordered_.end(); }
  size_t size() const { return ordered_.size(); }
  bool empty() const { return ordered_.empty(); }

 private:
  Ordered ordered_;
  // Map nodes never move, so the index can point into them.
  std::unordered_map<int32_t, const std::shared_ptr<ProceduralGroup>*> index_;
};

}  // namespace orvessa
