#pragma once

#include <cstddef>
#include <vector>

namespace navigation {

// Spare lists shared by every user of one element type, so that work done again and again (a
// mesh rebuilt, an outline traced) reuses the room of earlier lists instead of allocating it.
// Claim gives an empty list with room for at least `capacity` elements: the spare with the
// least room that is big enough, else the biggest spare grown to it, else a new list. Release
// takes a list back, emptied, keeping its room. A list never released is simply dropped.
// Main thread only.
template <class T>
class ListPool {
 public:
  static std::vector<T> Claim(size_t capacity) {
    std::vector<std::vector<T>>& spares = Spares();
    size_t best = spares.size();
    for (size_t i = 0; i < spares.size(); ++i) {
      if (best == spares.size()) {
        best = i;
        continue;
      }
      const size_t room = spares[i].capacity();
      const size_t bestRoom = spares[best].capacity();
      // The smallest list that fits; while none fits, the biggest one, which grows the least.
      if (bestRoom >= capacity ? (room >= capacity && room < bestRoom) : room > bestRoom) best = i;
    }
    std::vector<T> list;
    if (best < spares.size()) {
      list = std::move(spares[best]);
      spares[best] = std::move(spares.back());
      spares.pop_back();
    }
    list.reserve(capacity);
    return list;
  }

  static void Release(std::vector<T>&& list) {
    list.clear();
    Spares().push_back(std::move(list));
  }

  // How many spare lists wait (for tests and diagnostics).
  static size_t SpareCount() { return Spares().size(); }

 private:
  static std::vector<std::vector<T>>& Spares() {
    static std::vector<std::vector<T>> spares;
    return spares;
  }
};

}  // namespace navigation
