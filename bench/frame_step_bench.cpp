// Cost of one frame with 10,000 ticking components, next to a plain loop that makes the same
// virtual calls on the same objects. The "ratio" counter is frame step time / plain loop time
// (goal: at most 2). The bench is built without devirtualisation (see bench/CMakeLists.txt)
// so the plain loop makes real virtual calls, as the frame loop does.

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"

namespace {

constexpr int kComponents = 10000;

class Ticker : public engine::Behaviour {
  ENGINE_COMPONENT(Ticker)

 public:
  void OnFixedStep() override { ++count; }
  void OnTick() override { ++count; }
  void OnLateTick() override { ++count; }
  long count = 0;
};

const engine::TypeInfo& Ticker::StaticType() {
  static const engine::TypeInfo type("Ticker", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<Ticker>(); });
  return type;
}

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, 0.02}) {
    for (int i = 0; i < kComponents; ++i) {
      tickers.push_back(engine::SceneObject::Create("ticker")->AddComponent<Ticker>());
    }
    player.Step();  // starts every component
  }
  void PlainLoop() {
    for (Ticker* ticker : tickers) ticker->OnFixedStep();
    for (Ticker* ticker : tickers) ticker->OnTick();
    for (Ticker* ticker : tickers) ticker->OnLateTick();
  }
  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  std::vector<Ticker*> tickers;
};

void BM_FrameStep(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    world.player.Step();
  }
  benchmark::DoNotOptimize(world.tickers.front()->count);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    world.PlainLoop();
  }
  benchmark::DoNotOptimize(world.tickers.front()->count);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// Both in the same run, interleaved, so the ratio does not depend on the machine's mood.
void BM_FrameStepRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  double stepSeconds = 0.0;
  double plainSeconds = 0.0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    world.player.Step();
    auto t1 = Clock::now();
    world.PlainLoop();
    auto t2 = Clock::now();
    stepSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(world.tickers.front()->count);
  state.counters["ratio"] = plainSeconds > 0.0 ? stepSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_FrameStepRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
