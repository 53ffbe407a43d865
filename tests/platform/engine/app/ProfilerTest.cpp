/*
 * Checks the two memory readings of Profiler, first with fixed values set through SetReadings and
 * then against a real heap allocation. The fixed values are static state, so the first test clears
 * them before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/engine/app/Profiler.h"

namespace {

using engine::Profiler;

TEST(Profiler, FixedReadingsReplaceTheMeasuredOnesUntilCleared) {
  // The first number does not fit in 32 bits, so a narrowed reading would be noticed.
  Profiler::SetReadings(engine::ProfilerReadings{123456789012, 42});
  EXPECT_EQ(Profiler::GetTotalAllocatedMemory(), 123456789012);
  EXPECT_EQ(Profiler::GetManagedHeapUsedSize(), 42);
  Profiler::SetReadings(std::nullopt);
  EXPECT_EQ(Profiler::GetManagedHeapUsedSize(), 0) << "no managed runtime runs headless";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // A sanitizer's allocator keeps its own books, out of the C heap's count.
  EXPECT_GT(Profiler::GetTotalAllocatedMemory(), 0);
#endif
}

TEST(Profiler, TheAllocatedMemoryFollowsTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator keeps its own books, out of the C heap's count";
#endif
  // 64 << 20 is 67108864 bytes, large enough to stand out from small allocations made in between.
  constexpr size_t kBlock = size_t{64} << 20;
  const int64_t before = Profiler::GetTotalAllocatedMemory();
  auto block = std::make_unique<char[]>(kBlock);
  // Touched, so the allocation cannot be left out.
  std::memset(block.get(), 1, kBlock);
  const int64_t holding = Profiler::GetTotalAllocatedMemory();
  EXPECT_GE(holding - before, static_cast<int64_t>(kBlock));
  block.reset();
  // Asks for a drop of at least half the block, 33554432 bytes, which leaves room for other heap
  // use between the two readings.
  EXPECT_LE(Profiler::GetTotalAllocatedMemory(), holding - static_cast<int64_t>(kBlock) / 2);
}

}  // namespace
