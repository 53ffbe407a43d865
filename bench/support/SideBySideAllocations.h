#pragma once

#include <cstdint>
#include <utility>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/SideBySide.h"

namespace bench_support {

// SideBySide for bound work that should not allocate: the heap allocations the bound form makes
// are counted as well and reported per call under the counter named at Report.
struct SideBySideAllocations : SideBySide {
  int64_t allocations = 0;

  template <class Raw, class Bound>
  void Measure(int batch, Raw&& raw, Bound&& bound) {
    SideBySide::Measure(batch, std::forward<Raw>(raw), [&] {
      const int64_t before = Allocations();
      bound();
      allocations += Allocations() - before;
    });
  }

  void Report(benchmark::State& state, const char* allocationsCounter) const {
    SideBySide::Report(state);
    state.counters[allocationsCounter] = PerUnit(allocations, static_cast<int64_t>(calls));
  }
};

}  // namespace bench_support
