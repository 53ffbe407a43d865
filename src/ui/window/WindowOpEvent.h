#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// The window stack's hook before a window opens or closes, raised with (stack count, the
// window asset's StringArgument, the window's name). Every listener runs, in the order added;
// a listener added while it is raised waits for the next raise.
class ORVESSA_INTERNAL WindowOpEvent {
 public:
  using Listener =
      std::function<void(int count, const std::string& argument, const std::string& name)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(int count, const std::string& argument, const std::string& name) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener(count, argument, name);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace orvessa
