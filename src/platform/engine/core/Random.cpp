#include "platform/engine/core/Random.h"

#include <cstddef>

namespace engine {

namespace {

struct State {
  uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};

State g_state;

}  // namespace

void Random::InitState(int32_t seed) {
  // Spread the seed over the four words with the usual multiplicative step, so nearby seeds
  // give unrelated sequences; the state is never all zero.
  uint32_t value = static_cast<uint32_t>(seed);
  uint32_t* words[] = {&g_state.x, &g_state.y, &g_state.z, &g_state.w};
  for (uint32_t* word : words) {
    value = 1812433253u * (value ^ (value >> 30)) + 1u;
    *word = value;
  }
}

uint32_t Random::Next() {
  const uint32_t t = g_state.x ^ (g_state.x << 11);
  g_state.x = g_state.y;
  g_state.y = g_state.z;
  g_state.z = g_state.w;
  g_state.w = g_state.w ^ (g_state.w >> 19) ^ t ^ (t >> 8);
  return g_state.w;
}

float Random::Value() {
  return static_cast<float>(Next() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(Next() % span));
}

std::array<uint8_t, 16> Random::NewUniqueIdentifier() {
  std::array<uint8_t, 16> bytes{};
  for (std::size_t word = 0; word < 4; ++word) {
    const uint32_t value = Next();
    for (std::size_t i = 0; i < 4; ++i) {
      bytes[word * 4 + i] = static_cast<uint8_t>(value >> (8 * i));
    }
  }
  // Version 4 (random) in the high nibble of byte 6, the standard variant in byte 8.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

int64_t Random::NewRandomId64() {
  const std::array<uint8_t, 16> bytes = NewUniqueIdentifier();
  uint64_t id = 0;
  for (std::size_t i = 0; i < 8; ++i) id |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return static_cast<int64_t>(id);
}

}  // namespace engine
