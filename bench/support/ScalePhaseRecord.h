#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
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
  // Whether the view moved in each frame, on each side (the same frames, the same flags): a
  // frame whose view moved runs the streaming and sight updates, the rest do not.
  std::vector<bool> frameMoved;
  std::vector<bool> plainFrameMoved;
  // The heap's merge of the blocks the phase freed, after its last frame, on each side
  // (support/HeapSettle.h); part of the phase's time in the ratio.
  double settleSeconds = 0.0;
  double plainSettleSeconds = 0.0;
  // The rounds whose faster frames the times keep.
  int rounds = 1;
  // The largest distance between a sampled march and the plain walker of it (world units).
  double walkerGap = 0.0;
  int64_t steadyFrames = 0;
  int64_t steadyAllocations = 0;
  double queueEmptySeconds = -1.0;
  int64_t queueEmptyFrames = -1;
  std::map<std::string, int64_t> peaks;
  // Errors and exceptions logged during the phase, apart from those of the template that is
  // missing on purpose.
  int64_t errors = 0;
  int64_t expectedErrors = 0;
  // Extra timings of the phase's worst cases, in microseconds.
  std::map<std::string, double> extras;

  void AddFrame(double ours, bool moved) {
    frameSeconds.push_back(ours);
    frameMoved.push_back(moved);
    ourSeconds += ours;
  }
  // The plain world's run of one of the phase's frames.
  void AddPlainFrame(double plain, bool moved) {
    plainFrameSeconds.push_back(plain);
    plainFrameMoved.push_back(moved);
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
    settleSeconds = std::min(settleSeconds, round.settleSeconds);
    plainSettleSeconds = std::min(plainSettleSeconds, round.plainSettleSeconds);
    ++rounds;
  }
  void Peak(const std::string& what, int64_t value) {
    int64_t& peak = peaks[what];
    peak = std::max(peak, value);
  }
  // The phase's time, its frames and the heap merge after them, against the plain side's.
  double Ratio() const {
    const double plain = plainSeconds + plainSettleSeconds;
    return plain > 0.0 ? (ourSeconds + settleSeconds) / plain : 0.0;
  }
  // The ratio over the frames whose view moved (`moved`) or stayed; 0 without such frames or
  // when the two sides did not time the same frames.
  double RatioOfFrames(bool moved) const {
    if (frameSeconds.size() != plainFrameSeconds.size()) return 0.0;
    double ours = 0.0;
    double plain = 0.0;
    for (size_t f = 0; f < frameSeconds.size(); ++f) {
      if (frameMoved[f] != moved) continue;
      ours += frameSeconds[f];
      plain += plainFrameSeconds[f];
    }
    return plain > 0.0 ? ours / plain : 0.0;
  }
  int64_t FramesMoved(bool moved) const {
    return std::count(frameMoved.begin(), frameMoved.end(), moved);
  }
  // The mean time of those frames on our side and on the plain side, in microseconds.
  std::pair<double, double> MeansOfFrames(bool moved) const {
    if (frameSeconds.size() != plainFrameSeconds.size()) return {0.0, 0.0};
    double ours = 0.0;
    double plain = 0.0;
    int64_t frames = 0;
    for (size_t f = 0; f < frameSeconds.size(); ++f) {
      if (frameMoved[f] != moved) continue;
      ours += frameSeconds[f];
      plain += plainFrameSeconds[f];
      ++frames;
    }
    if (frames == 0) return {0.0, 0.0};
    return {ours * 1e6 / static_cast<double>(frames), plain * 1e6 / static_cast<double>(frames)};
  }
  double AllocationsPerSteadyFrame() const {
    return steadyFrames > 0
               ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames)
               : 0.0;
  }
  // The frame time below which `share` of the frames fall, in microseconds.
  double Percentile(double share) const {
    if (frameSeconds.empty()) return 0.0;
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t at = std::min(sorted.size() - 1,
                               static_cast<size_t>(share * static_cast<double>(sorted.size())));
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
    std::printf("  %-34s %12.2f  (without the heap merges after them)\n", "  of the frames alone",
                plainSeconds > 0.0 ? ourSeconds / plainSeconds : 0.0);
    std::printf("  %-34s %12.2f  (%lld frames, mean %.1f us against %.1f us)\n",
                "  of frames whose view moved", RatioOfFrames(true),
                static_cast<long long>(FramesMoved(true)), MeansOfFrames(true).first,
                MeansOfFrames(true).second);
    std::printf("  %-34s %12.2f  (%lld frames, mean %.1f us against %.1f us)\n",
                "  of frames under a still view", RatioOfFrames(false),
                static_cast<long long>(FramesMoved(false)), MeansOfFrames(false).first,
                MeansOfFrames(false).second);
    std::printf("  %-34s %12.1f  (plain %.1f us)\n", "heap merge after the frames (us)",
                settleSeconds * 1e6, plainSettleSeconds * 1e6);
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
    if (expectedErrors > 0) {
      std::printf("  %-34s %12lld\n", "errors of the missing template",
                  static_cast<long long>(expectedErrors));
    }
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
