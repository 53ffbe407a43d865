#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <utility>

#include "core/Internal.h"

namespace orvessa {

// A map that walks its entries in the order they were first inserted, for the registries whose
// order reaches the scripts (ForeachCity, GetCityList) or decides ties (the nearest city). Each
// entry is (key, value) as in std::map; lookups, insertions and removals cost O(log n), and an
// iterator stays valid until its own entry is erased. Main thread only.
template <class Key, class Value>
class ORVESSA_INTERNAL InsertionOrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : found->second;
  }
  const_iterator find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : const_iterator(found->second);
  }
  bool contains(const Key& key) const { return index_.contains(key); }

  // Appends (key, value) when the key is missing; an existing entry keeps its place and value.
  std::pair<iterator, bool> try_emplace(const Key& key, Value value) {
    if (const auto found = index_.find(key); found != index_.end()) return {found->second, false};
    entries_.emplace_back(key, std::move(value));
    const iterator added = std::prev(entries_.end());
    index_.emplace(key, added);
    return {added, true};
  }

  iterator erase(iterator at) {
    index_.erase(at->first);
    return entries_.erase(at);
  }
  size_t erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return 0;
    entries_.erase(found->second);
    index_.erase(found);
    return 1;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

 private:
  std::list<value_type> entries_;
  std::map<Key, iterator> index_;
};

}  // namespace orvessa
