#include "core/settings/SeedRandom.h"

#include <cmath>

namespace orvessa {

namespace {

// Per word: the largest seeding value that would leave it too small for its Tausworthe
// component, and what is added then.
struct WordFloor {
  int64_t threshold;
  uint32_t addend;
};
constexpr WordFloor kWordFloors[4] = {{1, 2}, {7, 8}, {15, 16}, {127, 128}};

uint32_t Low32(int64_t value) {
  return static_cast<uint32_t>(static_cast<uint64_t>(value));
}

}  // namespace

SeedRandom::SeedRandom(int64_t seed) {
  Reset(seed);
}

void SeedRandom::Reset(int64_t seed) {
  int64_t s = seed > 1 ? seed : 1;
  for (int k = 0; k < 4; ++k) {
    const int64_t q = s / IQ;
    const int64_t r = s - q * IQ;
    s = IA * r - IR * q;
    // Added once only: very large seeds leave s negative here, and the words still take its
    // low bits.
    if (s < 0) s += IM;
    m_z[k] = Low32(s);
    if (s <= kWordFloors[k].threshold) m_z[k] += kWordFloors[k].addend;
  }
}

int64_t SeedRandom::Value() {
  uint32_t b = ((m_z[0] << 6) ^ m_z[0]) >> 13;
  m_z[0] = ((m_z[0] & 0xFFFFFFFEu) << 18) ^ b;
  b = ((m_z[1] << 2) ^ m_z[1]) >> 27;
  m_z[1] = ((m_z[1] & 0xFFFFFFF8u) << 2) ^ b;
  b = ((m_z[2] << 13) ^ m_z[2]) >> 21;
  m_z[2] = ((m_z[2] & 0xFFFFFFF0u) << 7) ^ b;
  b = ((m_z[3] << 3) ^ m_z[3]) >> 12;
  m_z[3] = ((m_z[3] & 0xFFFFFF80u) << 13) ^ b;
  return static_cast<int64_t>((m_z[0] ^ m_z[1] ^ m_z[2] ^ m_z[3]) >> 1);
}

int32_t SeedRandom::Value(int32_t iMin, int32_t iMax) {
  const int64_t n = Value();
  // The difference is taken in 64 bits: in 32 bits a range wider than 2^31 - 1 would wrap
  // negative and land outside the bounds. For every narrower range the two agree. The
  // product is read as unsigned 64 bits before the shift and the sum wraps in 32 bits, so
  // reversed bounds give a number between them without overflowing.
  const int64_t range = static_cast<int64_t>(iMax) - static_cast<int64_t>(iMin);
  const uint64_t product = static_cast<uint64_t>(n) * static_cast<uint64_t>(range);
  const uint32_t offset = static_cast<uint32_t>(product >> 31);
  return static_cast<int32_t>(static_cast<uint32_t>(iMin) + offset);
}

int32_t SeedRandom::Value(int32_t iMin, int64_t iMax) {
  const int32_t low = static_cast<int32_t>(Low32(iMax));
  // The magnitude of -2^31 does not fit 32 bits; it stays -2^31, as a wrapping negation gives.
  const int32_t bound = low < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(low)) : low;
  return Value(iMin, bound);
}

float SeedRandom::ValueFloat() {
  const int64_t steps = (Value() * 100000000) >> 31;
  const float value = static_cast<float>(static_cast<double>(steps) / 100000000.0);
  // The top few steps round to 1.0 in single precision; keep the result below 1 as promised.
  return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

int32_t SeedRandom::RightMove(int32_t value, int pos) {
  if (pos <= 0) return value;
  if (pos >= 32) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(value) >> pos);
}

}  // namespace orvessa
