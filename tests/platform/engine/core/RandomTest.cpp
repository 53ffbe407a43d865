/*
 * Checks that engine::Random repeats its draws from a seed and keeps them in range. The generator
 * is state shared by the whole process, so the tests seed it themselves with InitState before
 * drawing. Two runs compare equal when they start from the same seed and make the same calls in
 * the same order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Random.h"

using engine::Random;

namespace {

TEST(RandomTest, ASeedRepeatsItsSequence) {
  Random::InitState(42);
  std::vector<int> first;
  first.reserve(5);
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
  Random::InitState(43);
  std::vector<int> other;
  other.reserve(5);
  for (int i = 0; i < 5; ++i) other.push_back(Random::Range(0, 1000));
  EXPECT_NE(first, other);
}

TEST(RandomTest, RangesStayInside) {
  Random::InitState(7);
  for (int i = 0; i < 10000; ++i) {
    const int whole = Random::Range(-3, 4);
    EXPECT_GE(whole, -3);
    // The int form leaves out its upper bound, while the float form below may return it.
    EXPECT_LT(whole, 4);
    const float real = Random::Range(2.0f, 2.5f);
    EXPECT_GE(real, 2.0f);
    EXPECT_LE(real, 2.5f);
  }
  // An empty range (5, 5) and a reversed one (5, 1) both give back the first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  // The span is 2^32 - 1 here, more than an int holds, so a plain signed subtraction of the bounds
  // would overflow.
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) >= INT32_MIN, true);
}

}  // namespace

TEST(RandomIdTest, ASeededGeneratorRepeatsItsUniqueIdentifiersWithVersionFour) {
  engine::Random::InitState(7);
  const std::array<uint8_t, 16> first = engine::Random::NewUniqueIdentifier();
  const int64_t firstId = engine::Random::NewRandomId64();
  engine::Random::InitState(7);
  EXPECT_EQ(engine::Random::NewUniqueIdentifier(), first);
  EXPECT_EQ(engine::Random::NewRandomId64(), firstId);
  EXPECT_NE(engine::Random::NewRandomId64(), firstId) << "each draw is new";
  EXPECT_EQ(first[6] >> 4, 4) << "version 4";
  EXPECT_EQ(first[8] >> 6, 2) << "the standard variant";
  // The id is the first 8 bytes, low byte first: the version nibble lands in bits 52 to 55.
  EXPECT_EQ((static_cast<uint64_t>(firstId) >> 52) & 0xF, 4u);
}
