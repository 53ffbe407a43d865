#pragma once

#include <memory>
#include <vector>

namespace navigation {

// Spare objects of one type shared by all their users: Claim gives a spare (or a new one made
// with its default constructor), Release takes one back after calling its OnEnterPool(), which
// empties it for the next user. Main thread only.
template <class T>
class ObjectPool {
 public:
  static std::unique_ptr<T> Claim() {
    std::vector<std::unique_ptr<T>>& spares = Spares();
    if (spares.empty()) return std::make_unique<T>();
    std::unique_ptr<T> object = std::move(spares.back());
    spares.pop_back();
    return object;
  }

  static void Release(std::unique_ptr<T> object) {
    if (!object) return;
    object->OnEnterPool();
    Spares().push_back(std::move(object));
  }

  // How many spare objects wait (for tests and diagnostics).
  static size_t SpareCount() { return Spares().size(); }

 private:
  static std::vector<std::unique_ptr<T>>& Spares() {
    static std::vector<std::unique_ptr<T>> spares;
    return spares;
  }
};

}  // namespace navigation
