#include "core/settings/SeedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using orvessa::SeedRandom;

constexpr std::array<uint32_t, 4> kSeedOneWords = {16807, 282475249, 1622650073, 984943658};

TEST(SeedRandom, EverySeedUpToOneStartsFromTheSameWords) {
  for (int64_t seed : {int64_t{1}, int64_t{0}, int64_t{-1}, int64_t{-123456789},
                       std::numeric_limits<int64_t>::min()}) {
    SCOPED_TRACE(seed);
    SeedRandom random(seed);
    EXPECT_EQ(random.m_z, kSeedOneWords);
    EXPECT_EQ(random.Value(), 1607219994);
    EXPECT_EQ(SeedRandom(seed).Value(0, 100), 74);
  }
}

TEST(SeedRandom, SequencesMatchTheReferenceValues) {
  // Worked out step by step from the seeding and LFSR113 rules, independently of this code.
  struct Case {
    int64_t seed;
    std::vector<int64_t> values;
  };
  const Case cases[] = {
      {1, {1607219994, 490016870, 1932066980, 975458604, 1125673334}},
      {2, {1066693684}},
      {12345, {553251599}},
      {int64_t{1} << 40, {399929977}},
      // So large that the seeding step stays negative and the words take its low bits.
      {std::numeric_limits<int64_t>::max(), {1669870666}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SeedRandom random(c.seed);
    for (int64_t expected : c.values) EXPECT_EQ(random.Value(), expected);
  }
}

TEST(SeedRandom, SameSeedSameSequenceAndResetRestartsIt) {
  SeedRandom a(987654321);
  SeedRandom b(987654321);
  std::vector<int64_t> first;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Value());
    EXPECT_EQ(b.Value(), first.back());
    EXPECT_GE(first.back(), 0);
    EXPECT_LT(first.back(), int64_t{1} << 31);
  }
  a.Reset(987654321);
  for (int64_t expected : first) EXPECT_EQ(a.Value(), expected);
}

TEST(SeedRandom, RangesFollowTheShiftFormula) {
  struct Case {
    int32_t min;
    int32_t max;
    int32_t first;  // from a fresh seed-1 generator, whose first number is 1607219994
  };
  const Case cases[] = {
      {0, 100, 74},
      {-100, 100, 49},
      {5, 5, 5},
      // Reversed bounds: the difference is negative and the wrapping arithmetic lands between
      // them, 10 - ceil(10 * 1607219994 / 2^31) = 2.
      {10, 0, 2},
      // The widest range: its difference does not fit 32 bits, and the draw still lands inside.
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 1066956339},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_EQ(SeedRandom(1).Value(c.min, c.max), c.first);
  }
}

TEST(SeedRandom, EqualBoundsStillDrawANumber) {
  SeedRandom random(1);
  EXPECT_EQ(random.Value(5, 5), 5);
  EXPECT_EQ(random.Value(), 490016870);
}

TEST(SeedRandom, RangeResultsStayWithinTheirBounds) {
  const std::pair<int32_t, int32_t> ranges[] = {{-3, 7}, {0, 1}, {-2000000000, 2000000000}};
  for (const auto& [min, max] : ranges) {
    SCOPED_TRACE(testing::Message() << min << ".." << max);
    SeedRandom random(42);
    for (int i = 0; i < 2000; ++i) {
      const int32_t value = random.Value(min, max);
      ASSERT_GE(value, min);
      ASSERT_LT(value, max);
    }
  }
}

TEST(SeedRandom, WideUpperBoundUsesTheMagnitudeOfItsLow32Bits) {
  EXPECT_EQ(SeedRandom(1).Value(0, int64_t{-100}), 74);
  EXPECT_EQ(SeedRandom(1).Value(0, (int64_t{1} << 32) + 100), 74);
  EXPECT_EQ(SeedRandom(1).Value(0, int64_t{100}), 74);
}

TEST(SeedRandom, ValueFloatStaysBelowOne) {
  EXPECT_FLOAT_EQ(SeedRandom(1).ValueFloat(), 0.74842013f);
  // This seed's first number is 2147483617: 99999998 steps of 10^-8, which single precision
  // would round up to 1.
  const float top = SeedRandom(90657672).ValueFloat();
  EXPECT_LT(top, 1.0f);
  EXPECT_EQ(top, std::nextafter(1.0f, 0.0f));
}

TEST(SeedRandom, RightMoveShiftsAsUnsigned) {
  struct Case {
    int32_t value;
    int pos;
    int32_t result;
  };
  const Case cases[] = {
      {-1, 0, -1},         {-1, 1, 0x7FFFFFFF}, {-1, 31, 1}, {-1, 32, 0},
      {-8, 2, 0x3FFFFFFE}, {16, 4, 1},          {16, 5, 0},  {123, -1, 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " >> " << c.pos);
    EXPECT_EQ(SeedRandom::RightMove(c.value, c.pos), c.result);
  }
}

}  // namespace
