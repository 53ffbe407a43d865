#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// The controllers' votes on one state component, kept inside the component: no mode has more
// than three controllers, and a fold that runs for thousands of components every frame should
// not chase a pointer per component. Empty until the first vote. Scripts see it as the
// component's `stateBuffer` array.
class ORVESSA_INTERNAL ControllerSlots {
 public:
  static constexpr size_t kCapacity = 3;

  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  const int32_t* begin() const { return votes_.data(); }
  const int32_t* end() const { return votes_.data() + count_; }
  int32_t& operator[](size_t index) { return votes_[index]; }
  int32_t operator[](size_t index) const { return votes_[index]; }

  // `count` slots (at most kCapacity) all holding `vote`.
  void assign(size_t count, int32_t vote) {
    count_ = static_cast<uint8_t>(std::min(count, kCapacity));
    std::fill(votes_.begin(), votes_.begin() + count_, vote);
  }
  void fill(int32_t vote) { std::fill(votes_.begin(), votes_.begin() + count_, vote); }

  std::vector<int32_t> ToVector() const { return {begin(), end()}; }
  bool operator==(const std::vector<int32_t>& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
  }

 private:
  std::array<int32_t, kCapacity> votes_{};
  uint8_t count_ = 0;
};

}  // namespace orvessa
