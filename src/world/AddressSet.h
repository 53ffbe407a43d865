#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// A set of object addresses: open addressing with linear probing over a power-of-two table,
// and removal by shifting the entries after a removed one back, so that the table holds no
// tombstones. Adding and removing allocate nothing until the set outgrows its table, and cost a
// hash and a short probe instead of a node of a standard set: the streaming manager's
// generation queue adds and removes every object it queues. Null is never a member.
class ORVESSA_INTERNAL AddressSet {
 public:
  // Adds `address`; false when it is there already (or null).
  bool Insert(const void* address);
  // Removes `address`; false when it is not there.
  bool Erase(const void* address);
  bool Contains(const void* address) const;
  // Empties the set; the table keeps its room.
  void Clear();
  std::size_t Size() const { return _size; }

 private:
  // The slot an address is looked for from.
  std::size_t Home(const void* address) const;
  // The slot holding `address`, or the empty slot where its probe ends.
  std::size_t Find(const void* address) const;
  // Twice the table (at least 16 slots), every entry placed again.
  void Grow();

  // Null marks an empty slot.
  std::vector<const void*> _slots;
  std::size_t _size = 0;
};

}  // namespace orvessa
