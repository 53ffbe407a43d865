#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// An ordered list of callbacks (Delegate) that may change while it is being walked. A walk
// visits the callbacks that were in the list when it began, skipping any removed since (a
// handler whose owner went away is never called); callbacks added meanwhile are first
// visited by the next walk.
template <class D>
class ORVESSA_INTERNAL CallbackList {
 public:
  bool Contains(const D& callback) const { return Find(callback) != entries_.end(); }
  void Append(const D& callback) { entries_.push_back(std::make_shared<Entry>(Entry{callback})); }

  // Removes the first equal callback; false when there is none.
  bool RemoveFirst(const D& callback) {
    auto found = Find(callback);
    if (found == entries_.end()) return false;
    (*found)->removed = true;
    entries_.erase(found);
    return true;
  }

  void Clear() {
    for (const auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }

  // Calls `visit` with each callback in order. The walk holds its own copy of the list, so the
  // list itself may even be destroyed by a callback.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    const std::vector<std::shared_ptr<Entry>> walk = entries_;
    for (const auto& entry : walk) {
      if (!entry->removed) visit(entry->callback);
    }
  }

 private:
  struct Entry {
    D callback;
    bool removed = false;
  };

  typename std::vector<std::shared_ptr<Entry>>::const_iterator Find(const D& callback) const {
    return std::find_if(
        entries_.begin(), entries_.end(),
        [&callback](const std::shared_ptr<Entry>& e) { return e->callback == callback; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace orvessa
