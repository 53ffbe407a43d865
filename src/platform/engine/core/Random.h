#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The engine's global random generator (xorshift128), main thread only. Seeding it makes
// every later draw repeat exactly.
class Random {
 public:
  static void InitState(int32_t seed);
  // Uniform in [0, 1].
  static float Value();
  // Uniform in [min, max] (inclusive) for floats; [min, max) for integers, min when max <= min.
  static float Range(float min, float max);
  static int32_t Range(int32_t min, int32_t max);
  // A new version-4 random unique identifier (16 bytes, version and variant bits set) drawn
  // from this generator.
  static std::array<uint8_t, 16> NewUniqueIdentifier();
  // A 64-bit random id: the first 8 bytes of a new unique identifier, read little-endian.
  static int64_t NewRandomId64();

 private:
  static uint32_t Next();
};

}  // namespace engine
