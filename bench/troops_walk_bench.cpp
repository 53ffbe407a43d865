// Cost of placing a moving creature on its server path against the server clock (the walker's
// core, as the creature base calls it whenever a path is applied or its look changes), over a
// 20-point path with the creature halfway along it, next to a plain function doing the same
// integer walk in the same run: the same clock reading, the same three truncations per segment
// and the same list of world positions. "ratio" is the walker's time over the plain function's
// (goal: at most 1.5); "allocs_per_call" counts the walker's heap allocations per call (goal: 1,
// its result list).

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/lua/KEGUITools.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyData.h"
#include "marches/TroopsRunningHelper.h"
#include "support/AllocationCounter.h"

namespace orvessa {

// The bench's way to the walker's private core.
struct TroopsRunningHelperAccess {
  static std::vector<engine::Vector3> CorrectionPoints(const MapBiologyData* data) {
    return TroopsRunningHelper::CorrectionPointsForData(data, true, data->id);
  }
};

}  // namespace orvessa

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPoints = 20;
constexpr float kSpeed = 100.0f;
constexpr int kCalls = 1000;

// A zigzag of 20 points, each segment 1,000 to 1,400 units long (10 to 14 s at speed 100).
std::shared_ptr<orvessa::MapBiologyData::Path> ZigzagPath() {
  auto path = std::make_shared<orvessa::MapBiologyData::Path>();
  for (int i = 0; i < kPoints; ++i) {
    path->emplace_back(static_cast<float>(100000 + i * 1000),
                       static_cast<float>(200000 + (i % 2) * 1000));
  }
  return path;
}

int32_t Whole(float value) {
  return std::isfinite(value) ? static_cast<int32_t>(value) : 0;
}

engine::Vector3 PlainWorld(int32_t x, int32_t y) {
  return {static_cast<float>(x) / 1000.0f * 6.0f, 0.0f, static_cast<float>(y) / 1000.0f * 6.0f};
}

// The same walk written out plainly for this one data record.
std::vector<engine::Vector3> PlainWalk(const orvessa::MapBiologyData& data) {
  const std::vector<engine::Vector2>& path = *data.luaPath;
  float elapsed = static_cast<float>(
      static_cast<double>(orvessa::KEGUITools::GetServerTime() - data.startTime) * 0.001);
  const int32_t speed = Whole(data.speed);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const engine::Vector2 cs = path[i];
    const engine::Vector2 ce = path[i + 1];
    const float duration =
        static_cast<float>(Whole(engine::Vector2::Distance(cs, ce))) / static_cast<float>(speed);
    if (elapsed >= duration) {
      elapsed -= duration;
      continue;
    }
    const float vx = static_cast<float>(Whole((ce.x - cs.x) / duration));
    const float vy = static_cast<float>(Whole((ce.y - cs.y) / duration));
    std::vector<engine::Vector3> result;
    result.reserve(path.size() - i);
    result.push_back(PlainWorld(Whole(cs.x + elapsed * vx), Whole(cs.y + elapsed * vy)));
    for (size_t k = i + 1; k < path.size(); ++k) {
      result.push_back(PlainWorld(Whole(path[k].x), Whole(path[k].y)));
    }
    return result;
  }
  return {};
}

void BM_TroopsWalkRatio(benchmark::State& state) {
  orvessa::MapBiologyData data;
  data.id = 1;
  data.speed = kSpeed;
  data.status = static_cast<int32_t>(orvessa::MapArmyStatus::ARMY_MOVE);
  data.luaPath = ZigzagPath();
  // Halfway: about 115 s into a walk of about 230 s.
  data.startTime = orvessa::KEGUITools::GetServerTime() - 115'000;
  const auto walked = orvessa::TroopsRunningHelperAccess::CorrectionPoints(&data);
  const auto plain = PlainWalk(data);
  if (walked.size() < 5 || walked.size() != plain.size()) {
    state.SkipWithError("the walker and the plain walk disagree");
    return;
  }
  double walkerSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  int64_t calls = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) {
      benchmark::DoNotOptimize(orvessa::TroopsRunningHelperAccess::CorrectionPoints(&data));
    }
    const auto middle = Clock::now();
    allocations += bench_support::Allocations() - before;
    for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(PlainWalk(data));
    const auto end = Clock::now();
    walkerSeconds += std::chrono::duration<double>(middle - start).count();
    plainSeconds += std::chrono::duration<double>(end - middle).count();
    calls += kCalls;
  }
  state.counters["ratio"] = plainSeconds > 0.0 ? walkerSeconds / plainSeconds : 0.0;
  state.counters["allocs_per_call"] = bench_support::PerUnit(allocations, calls);
}
BENCHMARK(BM_TroopsWalkRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
