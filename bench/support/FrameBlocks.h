#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

namespace bench_support {

// Times the frames of a scene run by our code against the same scene run by a plain reference,
// in blocks of frames of each side in turn, so that switching sides (which changes the
// engine's list of ticking components) stays out of the timed frames. Reports per frame:
// ns_frame (ours), ns_plain and "ratio" = ours / plain.
struct FrameBlocks {
  using Clock = std::chrono::steady_clock;
  static constexpr int kBlock = 20;

  double plainSeconds = 0.0;
  double ourSeconds = 0.0;
  double frames = 0.0;

  // One round: `useOurs(false)`, one untimed and kBlock timed `plainFrame()`s, then
  // `useOurs(true)` and the same of `ourFrame()`.
  template <class UseOurs, class PlainFrame, class OurFrame>
  void Round(UseOurs&& useOurs, PlainFrame&& plainFrame, OurFrame&& ourFrame) {
    useOurs(false);
    plainFrame();
    const auto t0 = Clock::now();
    for (int i = 0; i < kBlock; ++i) plainFrame();
    const auto t1 = Clock::now();
    useOurs(true);
    ourFrame();
    const auto t2 = Clock::now();
    for (int i = 0; i < kBlock; ++i) ourFrame();
    const auto t3 = Clock::now();
    plainSeconds += std::chrono::duration<double>(t1 - t0).count();
    ourSeconds += std::chrono::duration<double>(t3 - t2).count();
    frames += kBlock;
  }

  void Report(benchmark::State& state) const {
    state.counters["ns_frame"] = frames > 0.0 ? ourSeconds * 1e9 / frames : 0.0;
    state.counters["ns_plain"] = frames > 0.0 ? plainSeconds * 1e9 / frames : 0.0;
    state.counters["ratio"] = plainSeconds > 0.0 ? ourSeconds / plainSeconds : 0.0;
  }
};

}  // namespace bench_support
