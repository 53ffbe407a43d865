#pragma once

#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

namespace bench_support {

// Times our code and a plain reference doing the same work, measured stretch by stretch in the
// same run, and counts the heap allocations of our stretches. Report gives "ratio" (ours /
// plain), the time per step of each ("ns_ours", "ns_plain", or "us_..." in microseconds) and
// the allocations per step under the counter it is given.
struct OursAndPlain {
  using Clock = std::chrono::steady_clock;

  double ours = 0.0;
  double plain = 0.0;
  int64_t steps = 0;
  int64_t allocations = 0;

  // Times `work`, which does `count` steps of ours.
  template <class Work>
  void TimeOurs(int64_t count, Work&& work) {
    const int64_t before = Allocations();
    const auto t0 = Clock::now();
    work();
    const auto t1 = Clock::now();
    allocations += Allocations() - before;
    ours += std::chrono::duration<double>(t1 - t0).count();
    steps += count;
  }

  // Times `work`, the plain reference's counterpart of ours.
  template <class Work>
  void TimePlain(Work&& work) {
    const auto t0 = Clock::now();
    work();
    const auto t1 = Clock::now();
    plain += std::chrono::duration<double>(t1 - t0).count();
  }

  void Report(benchmark::State& state, const char* allocationsCounter,
              bool microseconds = false) const {
    const double scale = microseconds ? 1e6 : 1e9;
    const double perStep = steps > 0 ? scale / static_cast<double>(steps) : 0.0;
    state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
    state.counters[microseconds ? "us_ours" : "ns_ours"] = ours * perStep;
    state.counters[microseconds ? "us_plain" : "ns_plain"] = plain * perStep;
    state.counters[allocationsCounter] = PerUnit(allocations, steps);
  }
};

}  // namespace bench_support
