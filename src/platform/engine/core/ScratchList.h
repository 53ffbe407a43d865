#pragma once

#include <utility>
#include <vector>

namespace engine {

// A list borrowed for the length of one scope, for the snapshots that callbacks walk (the
// components of an object, its children) while those callbacks may change what was listed.
// A callback can start another walk, so every scope takes a list of its own from a per-thread
// stack of spare lists and gives it back, emptied but with its capacity, when it ends: once the
// spares have grown to the deepest nesting and the longest list, a walk allocates nothing.
template <class T>
class ScratchList {
 public:
  ScratchList() {
    auto& spares = Spares();
    if (!spares.empty()) {
      list_ = std::move(spares.back());
      spares.pop_back();
    }
  }
  ~ScratchList() {
    list_.clear();
    Spares().push_back(std::move(list_));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& List() { return list_; }

 private:
  static std::vector<std::vector<T>>& Spares() {
    thread_local std::vector<std::vector<T>> spares;
    return spares;
  }

  std::vector<T> list_;
};

}  // namespace engine
