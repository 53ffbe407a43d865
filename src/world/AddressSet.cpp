#include "world/AddressSet.h"

#include <algorithm>
#include <utility>

namespace orvessa {

namespace address_set_detail {

// The smallest table made.
constexpr std::size_t kFirstSlots = 16;

}  // namespace address_set_detail

std::size_t AddressSet::Home(const void* address) const {
  // Fibonacci hashing: the product's high bits mix every bit of the address, whose low bits
  // are mostly alike (objects are aligned) and whose high bits mostly stay the same.
  const uint64_t mixed =
      static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address)) * UINT64_C(0x9E3779B97F4A7C15);
  return static_cast<std::size_t>(mixed >> 32) & (_slots.size() - 1);
}

std::size_t AddressSet::Find(const void* address) const {
  const std::size_t mask = _slots.size() - 1;
  std::size_t slot = Home(address);
  while (_slots[slot] && _slots[slot] != address) slot = (slot + 1) & mask;
  return slot;
}

bool AddressSet::Insert(const void* address) {
  if (!address) return false;
  // At most three quarters full, so that every probe ends at an empty slot soon.
  if ((_size + 1) * 4 > _slots.size() * 3) Grow();
  const std::size_t slot = Find(address);
  if (_slots[slot]) return false;
  _slots[slot] = address;
  ++_size;
  return true;
}

bool AddressSet::Erase(const void* address) {
  if (!address || _slots.empty()) return false;
  const std::size_t mask = _slots.size() - 1;
  std::size_t hole = Find(address);
  if (!_slots[hole]) return false;
  // The entries after the hole, up to the next empty slot, whose probe passed the hole move
  // back into it, so that every entry stays reachable from its home.
  for (std::size_t next = (hole + 1) & mask; _slots[next]; next = (next + 1) & mask) {
    const std::size_t home = Home(_slots[next]);
    // Whether `home` lies cyclically in (hole, next]: then the entry may stay.
    const bool staysBehind =
        hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (staysBehind) continue;
    _slots[hole] = _slots[next];
    hole = next;
  }
  _slots[hole] = nullptr;
  --_size;
  return true;
}

bool AddressSet::Contains(const void* address) const {
  return address && !_slots.empty() && _slots[Find(address)] == address;
}

void AddressSet::Clear() {
  std::fill(_slots.begin(), _slots.end(), nullptr);
  _size = 0;
}

void AddressSet::Grow() {
  std::vector<const void*> old(std::max(address_set_detail::kFirstSlots, _slots.size() * 2),
                               nullptr);
  std::swap(old, _slots);
  for (const void* address : old) {
    if (address) _slots[Find(address)] = address;
  }
}

}  // namespace orvessa
