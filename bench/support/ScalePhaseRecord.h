#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

// A broken per-frame limit of the world scale bench: says which phase, frame and value, and ends
// the program with a failure status so that a run in the test suite fails.
[[noreturn]] inline void FailScaleFrame(const std::string& phase, int64_t frame,
                                        const std::string& what, double value) {
  std::fprintf(stderr, "FAILED phase %s frame %lld: %s (value %g)\n", phase.c_str(),
               static_cast<long long>(frame), what.c_str(), value);
  std::fflush(stderr);
  std::exit(1);
}

// What one phase of the world scale bench measured: its frame times, the plain world's time for
// the same frames (each real frame run again by PlainScaleWorld), the allocations of its steady
// frames, the time until its generation queue emptied and the peaks it reached.
struct ScalePhaseRecord {
  std::string name;
  std::vector<double> frameSeconds;
  double ourSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t plainFrames = 0;
  std::vector<double> plainFrameSeconds;
  // The rounds whose faster frames the times keep.
  int rounds = 1;
  // The largest distance between a sampled march and the plain walker of it (world units).
  double walkerGap = 0.0;
  int64_t steadyFrames = 0;
  int64_t steadyAllocations = 0;
  double queueEmptySeconds = -1.0;
  int64_t queueEmptyFrames = -1;
  std::map<std::string, int64_t> peaks;
  // Errors and exceptions logged during the phase.
  int64_t errors = 0;
  // Extra timings of the phase's worst cases, in microseconds.
  std::map<std::string, double> extras;

  void AddFrame(double ours) {
    frameSeconds.push_back(ours);
    ourSeconds += ours;
  }
  // The plain world's run of one of the phase's frames.
  void AddPlainFrame(double plain) {
    plainFrameSeconds.push_back(plain);
    plainSeconds += plain;
    ++plainFrames;
  }
  // Another round of the same frames: each frame keeps its faster time on each side, which
  // leaves out the time other processes took from it. A round of other frames changes nothing.
  void KeepFasterFrames(const ScalePhaseRecord& round) {
    if (round.frameSeconds.size() != frameSeconds.size() ||
        round.plainFrameSeconds.size() != plainFrameSeconds.size()) {
      return;
    }
    ourSeconds = 0.0;
    for (size_t f = 0; f < frameSeconds.size(); ++f) {
      frameSeconds[f] = std::min(frameSeconds[f], round.frameSeconds[f]);
      ourSeconds += frameSeconds[f];
    }
    plainSeconds = 0.0;
    for (size_t f = 0; f < plainFrameSeconds.size(); ++f) {
      plainFrameSeconds[f] = std::min(plainFrameSeconds[f], round.plainFrameSeconds[f]);
      plainSeconds += plainFrameSeconds[f];
    }
    ++rounds;
  }
  void Peak(const std::string& what, int64_t value) {
    int64_t& peak = peaks[what];
    peak = std::max(peak, value);
  }
  double Ratio() const { return plainSeconds > 0.0 ? ourSeconds / plainSeconds : 0.0; }
  double AllocationsPerSteadyFrame() const {
    return steadyFrames > 0 ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
  }
  // The frame time below which `share` of the frames fall, in microseconds.
  double Percentile(double share) const {
    if (frameSeconds.empty()) return 0.0;
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()));
    return sorted[at] * 1e6;
  }

  // The phase's table and its goals (ratio at most `ratioGoal`, no allocation in a steady
  // frame); true when both are met.
  bool Print(double ratioGoal) const {
    const bool ratioMet = Ratio() <= ratioGoal;
    const bool allocationsMet = steadyAllocations == 0;
    std::printf("\n== %s: %zu frames, the faster of %d rounds each\n", name.c_str(),
                frameSeconds.size(), rounds);
    std::printf("  %-34s %12.2f  goal <= %.1f: %s\n", "ratio to the plain frame", Ratio(),
                ratioGoal, ratioMet ? "met" : "MISSED");
    std::printf("  %-34s %12.2f  goal 0: %s (%lld steady frames)\n", "allocations per steady frame",
                AllocationsPerSteadyFrame(), allocationsMet ? "met" : "MISSED",
                static_cast<long long>(steadyFrames));
    std::printf("  %-34s %12.1f\n", "frame p50 (us)", Percentile(0.50));
    std::printf("  %-34s %12.1f\n", "frame p95 (us)", Percentile(0.95));
    std::printf("  %-34s %12.1f\n", "frame p99 (us)", Percentile(0.99));
    std::printf("  %-34s %12.1f\n", "frame max (us)", Percentile(1.0));
    std::printf("  %-34s %12.1f\n", "plain frame mean (us)",
                plainFrames == 0 ? 0.0 : plainSeconds * 1e6 / static_cast<double>(plainFrames));
    std::printf("  %-34s %12.4f\n", "walker gap to the real marches", walkerGap);
    if (queueEmptyFrames >= 0) {
      std::printf("  %-34s %12.1f  (%lld frames)\n", "time to an empty queue (ms)",
                  queueEmptySeconds * 1e3, static_cast<long long>(queueEmptyFrames));
    }
    std::printf("  %-34s %12lld\n", "logged errors", static_cast<long long>(errors));
    for (const auto& [what, value] : extras) {
      std::printf("  %-34s %12.1f\n", what.c_str(), value);
    }
    for (const auto& [what, value] : peaks) {
      std::printf("  peak %-29s %12lld\n", what.c_str(), static_cast<long long>(value));
    }
    return ratioMet && allocationsMet;
  }
};

}  // namespace bench_support
