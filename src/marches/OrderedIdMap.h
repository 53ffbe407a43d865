#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// A map from 32-bit ids to values that walks its entries in an order of its own: the order they
// were added in, until a caller rearranges them (a march's soldiers are kept by descending count).
// An id is held once. The maps of a march hold a handful of entries, so lookups scan the list.
// Main thread only.
template <class Value>
class ORVESSA_INTERNAL OrderedIdMap {
 public:
  using Entry = std::pair<int32_t, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The entry at `position` of the walking order.
  Entry& At(std::size_t position) { return entries_[position]; }
  const Entry& At(std::size_t position) const { return entries_[position]; }

  // The value of `id`, or null when the map does not hold it.
  Value* Find(int32_t id) { return FindIn(entries_, id); }
  const Value* Find(int32_t id) const { return FindIn(entries_, id); }
  bool Contains(int32_t id) const { return Find(id) != nullptr; }

  // Appends (id, value); false, and the map is unchanged, when it holds the id already.
  bool Add(int32_t id, Value value) {
    if (Contains(id)) return false;
    entries_.emplace_back(id, std::move(value));
    return true;
  }
  // Gives `id` the value: an id the map holds keeps its place, a new one goes last.
  void Set(int32_t id, Value value) {
    if (Value* held = Find(id)) {
      *held = std::move(value);
      return;
    }
    entries_.emplace_back(id, std::move(value));
  }
  void Reserve(std::size_t count) { entries_.reserve(count); }
  // Removes the entry at `position`; the others keep their order.
  void RemoveAt(std::size_t position) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  }
  void Clear() { entries_.clear(); }

  // Rearranges the entries so that `before(a, b)` holds for each pair walked in order; entries
  // the comparison does not tell apart keep their order.
  template <class Before>
  void StableSort(Before before) {
    std::stable_sort(entries_.begin(), entries_.end(), before);
  }

 private:
  template <class Entries>
  static auto FindIn(Entries& entries, int32_t id) -> decltype(&entries.front().second) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [id](const Entry& entry) { return entry.first == id; });
    return found == entries.end() ? nullptr : &found->second;
  }

  std::vector<Entry> entries_;
};

}  // namespace orvessa
