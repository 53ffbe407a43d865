#pragma once

#include <array>
#include <cstdint>

namespace orvessa {

// A deterministic pseudo-random generator: the whole output follows from one 64-bit seed, so
// the same seed gives the same numbers on every device and every run. The seed is spread
// over four words by the minimal standard multiplicative generator; each number is one step
// of a four-component combined Tausworthe generator (LFSR113). One instance belongs to one
// thread.
class SeedRandom {
 public:
  // Constants of the seeding generator (Schrage's factorisation IM = IA * IQ + IR).
  static constexpr int64_t IA = 16807;
  static constexpr int64_t IM = 2147483647;
  static constexpr int64_t IQ = 127773;
  static constexpr int64_t IR = 2836;

  explicit SeedRandom(int64_t seed);

  // Starts the sequence of the seed again; every seed up to 1 is the seed 1.
  void Reset(int64_t seed);

  // The next number, 0 <= n < 2^31.
  int64_t Value();
  // iMin + ((n * (iMax - iMin)) >> 31): in iMin..iMax - 1 for iMax > iMin, iMin for equal
  // bounds (a number is still drawn). The sum wraps in 32 bits, so reversed bounds give a
  // number between them too (iMax..iMin).
  int32_t Value(int32_t iMin, int32_t iMax);
  // The same with the upper bound taken as the magnitude of the low 32 bits of iMax.
  int32_t Value(int32_t iMin, int64_t iMax);
  // 0 <= x < 1 in steps of 10^-8.
  float ValueFloat();

  // The value as an unsigned 32-bit number shifted right by pos; pos 0 (or below) gives the
  // value, 32 and above give 0.
  static int32_t RightMove(int32_t value, int pos);

  // The four state words z0..z3.
  std::array<uint32_t, 4> m_z{};
};

}  // namespace orvessa
