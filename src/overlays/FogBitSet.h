#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// A fixed-length row of bits kept in 64-bit words, bit i in bit (i mod 64) of word (i ÷ 64).
// Tests outside the length read false and writes there are ignored. The bits of the last word
// past the length stay clear, so counting never sees them.
class ORVESSA_INTERNAL FogBitSet {
 public:
  FogBitSet() = default;
  explicit FogBitSet(int32_t length) { Resize(length); }

  // A new length, every bit clear.
  void Resize(int32_t length);
  int32_t Length() const { return length_; }

  bool Test(int32_t i) const {
    if (i < 0 || i >= length_) return false;
    const auto index = static_cast<size_t>(i);
    return ((words_[index >> 6U] >> (index & 63U)) & 1U) != 0;
  }
  void Set(int32_t i, bool value);
  void SetAll(bool value);
  int32_t Count() const;

  // Whole words, least significant bit first; bits past the length are dropped.
  void SetWord(size_t word, uint64_t value);
  const std::vector<uint64_t>& Words() const { return words_; }

 private:
  void ClearTail();

  int32_t length_ = 0;
  std::vector<uint64_t> words_;
};

}  // namespace orvessa
