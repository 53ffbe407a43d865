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

// The allocations of both sides' frames once warm: the plain side's over `plainFrames` frames
// after 100 untimed ones ("plain_allocs_per_frame"), then ours as CountFrameAllocations counts
// them, and "allocs_beyond_plain", what ours allocates beyond the plain frame.
template <class UseOurs, class Frame>
void CountBothSidesAllocations(benchmark::State& state, UseOurs&& useOurs, Frame&& frame,
                               int plainFrames) {
  constexpr int kWarmFrames = 100;
  useOurs(false);
  for (int i = 0; i < kWarmFrames; ++i) frame();
  const int64_t before = Allocations();
  for (int i = 0; i < plainFrames; ++i) frame();
  state.counters["plain_allocs_per_frame"] =
      static_cast<double>(Allocations() - before) / plainFrames;
  useOurs(true);
  CountFrameAllocations(state, frame);
  state.counters["allocs_beyond_plain"] =
      state.counters["allocs_per_frame"] - state.counters["plain_allocs_per_frame"];
}

}  // namespace bench_support
