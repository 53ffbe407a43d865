#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/FrameBlocks.h"

namespace bench_support {

// The ratio run of a scene whose two sides step the same frame: every iteration one
// FrameBlocks round, `useOurs(bool)` switching sides and `frame()` stepping, then the report.
template <class UseOurs, class Frame>
void RunFrameBlocks(benchmark::State& state, UseOurs&& useOurs, Frame&& frame) {
  FrameBlocks blocks;
  for (auto _ : state) blocks.Round(useOurs, frame, frame);
  blocks.Report(state);
}

// The allocations of our side's frame once warm: `kWarmFrames` untimed frames first, then one
// frame an iteration; reports "allocs_per_frame".
template <class Frame>
void CountFrameAllocations(benchmark::State& state, Frame&& frame) {
  constexpr int kWarmFrames = 100;
  for (int i = 0; i < kWarmFrames; ++i) frame();
  const int64_t before = Allocations();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace bench_support
