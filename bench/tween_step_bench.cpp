// Cost of stepping 10,000 running tweens in one frame, next to a plain loop that evaluates the
// same eases over the same loops and writes the same values. The "ratio" counter is tween
// frame time / plain loop time (goal: at most 2); "allocations" counts the heap allocations
// of all measured frames (goal: 0).

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/core/Player.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/tween/Tweens.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kTweens = 10000;
constexpr double kFrame = 0.02;
constexpr float kDuration = 1.5f;

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tweens;

Ease EaseOf(int i) {
  return static_cast<Ease>(1 + i % 35);
}

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}),
        values(kTweens, 0.0f),
        plain(kTweens, 0.0f) {
    Tweens::Init(true, true, engine::tween::LogBehaviour::Default, kTweens, 10);
    for (int i = 0; i < kTweens; ++i) {
      float* value = &values[static_cast<size_t>(i)];
      Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 100.0f, kDuration)
          ->SetEase(EaseOf(i))
          .SetLoops(-1, LoopType::Yoyo);
    }
    player.Step();  // every tween has started
  }

  // What the tweens do, written out: the same loops, eases and values.
  void PlainLoop() {
    plainTime += kFrame;
    for (int i = 0; i < kTweens; ++i) {
      const double loop = std::floor(plainTime / kDuration);
      double t = (plainTime - loop * kDuration) / kDuration;
      if (static_cast<int64_t>(loop) % 2 == 1) t = 1.0 - t;
      const float eased = engine::tween::Evaluate(EaseOf(i), static_cast<float>(t));
      plain[static_cast<size_t>(i)] = 0.0f + 100.0f * eased;
    }
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  std::vector<float> values;
  std::vector<float> plain;
  double plainTime = 0.0;
};

void BM_TweenStepRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  double stepSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    auto t0 = Clock::now();
    world.player.Step();
    auto t1 = Clock::now();
    allocations += bench_support::Allocations() - before;
    world.PlainLoop();
    auto t2 = Clock::now();
    stepSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(world.values.data());
  benchmark::DoNotOptimize(world.plain.data());
  state.counters["ratio"] = plainSeconds > 0.0 ? stepSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_TweenStepRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
