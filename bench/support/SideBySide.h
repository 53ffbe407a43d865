#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

namespace bench_support {

// Accumulates the timings of a raw and a bound form of the same work, measured interleaved
// batch by batch in the same run, and reports them per call: ns_raw, ns_bound and
// "ratio" = bound / raw.
struct SideBySide {
  using Clock = std::chrono::steady_clock;

  double rawSeconds = 0.0;
  double boundSeconds = 0.0;
  double calls = 0.0;

  // Times `raw` then `bound`, each doing `batch` calls.
  template <class Raw, class Bound>
  void Measure(int batch, Raw&& raw, Bound&& bound) {
    const auto t0 = Clock::now();
    raw();
    const auto t1 = Clock::now();
    bound();
    const auto t2 = Clock::now();
    rawSeconds += std::chrono::duration<double>(t1 - t0).count();
    boundSeconds += std::chrono::duration<double>(t2 - t1).count();
    calls += batch;
  }

  void Report(benchmark::State& state) const {
    state.counters["ns_raw"] = calls > 0 ? rawSeconds * 1e9 / calls : 0.0;
    state.counters["ns_bound"] = calls > 0 ? boundSeconds * 1e9 / calls : 0.0;
    state.counters["ratio"] = rawSeconds > 0 ? boundSeconds / rawSeconds : 0.0;
  }
};

}  // namespace bench_support
