/*
 * Sizes, writes and counts the packed bits. Writes that can reach past the length end in
 * ClearTail, which lets Count add up whole words.
 */
#include "overlays/FogBitSet.h"

#include <algorithm>
#include <bit>

namespace orvessa {

void FogBitSet::Resize(int32_t length) {
  length_ = std::max(length, 0);
  // Rounds up to whole words: 100 bits give (100 + 63) / 64 = 2.
  words_.assign((static_cast<size_t>(length_) + 63U) / 64U, 0U);
}

void FogBitSet::Set(int32_t i, bool value) {
  if (i < 0 || i >= length_) return;
  const auto index = static_cast<size_t>(i);
  const uint64_t mask = uint64_t{1} << (index & 63U);
  if (value) {
    words_[index >> 6U] |= mask;
  } else {
    words_[index >> 6U] &= ~mask;
  }
}

void FogBitSet::SetAll(bool value) {
  std::fill(words_.begin(), words_.end(), value ? ~uint64_t{0} : uint64_t{0});
  ClearTail();
}

int32_t FogBitSet::Count() const {
  int32_t count = 0;
  for (const uint64_t word : words_) count += std::popcount(word);
  return count;
}

void FogBitSet::SetWord(size_t word, uint64_t value) {
  if (word >= words_.size()) return;
  words_[word] = value;
  if (word + 1 == words_.size()) ClearTail();
}

void FogBitSet::ClearTail() {
  const auto used = static_cast<size_t>(length_) & 63U;
  // For length 100, used is 36 and the mask keeps bits 0 to 35.
  if (used != 0 && !words_.empty()) words_.back() &= (uint64_t{1} << used) - 1U;
}

}  // namespace orvessa
