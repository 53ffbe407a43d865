// CPU time the frame loop uses per real second with an empty scene, as a fraction of one core:
// paced to 60 frames a second (goal: below 0.05) beside the unpaced loop stepping as fast as it
// can, in the same run. Each iteration is one real second of frames. The "cpu_fraction"
// counter is this thread's CPU time over the real time; "frames" counts the frames stepped.

#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/FramePacer.h"

namespace {

constexpr double kRealSecond = 1.0;
constexpr int kPacedFrameRate = 60;

double ThreadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Steps an empty scene for one real second, paced or not; the CPU fraction and frames go to
// the counters.
void RunOneSecond(benchmark::State& state, bool paced) {
  engine::Application::SetTargetFrameRate(kPacedFrameRate);
  const auto clock = std::make_shared<engine::SystemClockSource>();
  engine::Player player(engine::PlayerOptions{clock, 0.0});
  engine::FramePacer pacer(clock);
  double cpuSeconds = 0.0;
  double realSeconds = 0.0;
  long frames = 0;
  for (auto _ : state) {
    const double cpuStart = ThreadCpuSeconds();
    const double realStart = clock->MonotonicSeconds();
    while (clock->MonotonicSeconds() - realStart < kRealSecond) {
      if (paced) pacer.WaitForNextFrame();
      player.Step();
      ++frames;
    }
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    realSeconds += clock->MonotonicSeconds() - realStart;
  }
  engine::Application::SetTargetFrameRate(-1);
  state.counters["cpu_fraction"] = realSeconds > 0.0 ? cpuSeconds / realSeconds : 0.0;
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_PacedRealSecond(benchmark::State& state) {
  RunOneSecond(state, true);
}
BENCHMARK(BM_PacedRealSecond)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_UnpacedRealSecond(benchmark::State& state) {
  RunOneSecond(state, false);
}
BENCHMARK(BM_UnpacedRealSecond)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
