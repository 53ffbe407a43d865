#pragma once

#include <vector>

#include "core/Internal.h"
#include "core/lua/Delegate.h"

namespace orvessa {

// Callbacks without arguments combined into one: added in order, removed one at a time (the
// last equal one first), called in order. A callback may add or remove callbacks while the
// list is being called; the call serves the list as it was when it started. Scripts reach an
// event of this kind through its owner (the sprite manager's OnAtlasUnloaded() table of Add,
// Remove, Count and Invoke), so the class itself is not bound.
class ORVESSA_INTERNAL OnAtlasTagDelegate {
 public:
  using Callback = Delegate<void()>;

  // An empty callback is not added.
  void Add(const Callback& callback);
  // False when no equal callback is held.
  bool Remove(const Callback& callback);
  void Invoke() const;
  int Count() const { return static_cast<int>(callbacks_.size()); }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace orvessa
