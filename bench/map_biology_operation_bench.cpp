// The per-frame movers' frame: 500 creature objects, each with its mover walking a 10-point
// path (segments of 2,000 map units at 100 units a second, so every mover walks through the
// whole run) and a moving handler, in one player.
//
// BM_MoverFrameRatio: blocks of 20 frames alternate between the movers and plain components
// doing the same walk by hand over an array of walkers, in the same player and on the same 500
// transforms (the other side is disabled), each a whole engine frame timed the same way. A
// mover's tick measures its real-time delta, checks arrival (distance to the next point, the
// passed test), advances its walker in map coordinates, turns it into a world point, chases it
// and reports the step. A plain tick, one on every object as the movers are, measures the same
// delta and does the same arrival test, walker step, world point, chase and report for its entry
// of the array. "ratio" is the movers' frame time over the plain frame's (goal: at most 1.5).
//
// BM_MoverFrameAllocations: the movers' frame once warm; "allocs_per_frame" counts its heap
// allocations (goal: 0).

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "support/FrameRuns.h"
#include "support/PlainMapWalker.h"
#include "world/World.h"

namespace {

using bench_support::CoordOf;
using bench_support::PointAt;

constexpr int kMovers = 500;
constexpr int kPoints = 10;
constexpr int32_t kSegment = 2000;
constexpr float kSpeed = 100.0f;
constexpr double kFrame = 0.02;

// Mover i's path: a zigzag along x from its own row.
std::vector<engine::Vector3> PathOf(int i) {
  std::vector<engine::Vector3> path;
  path.reserve(kPoints);
  const int32_t row = 100000 + i * 100;
  for (int p = 0; p < kPoints; ++p) {
    path.push_back(PointAt(100000 + p * kSegment, row + (p % 2) * 300));
  }
  return path;
}

// One walker of the plain form, kept in an array beside the others.
using PlainWalker = bench_support::PlainMapWalker<kPoints>;

// The plain form of one mover: the same walk by hand over its entry of the walkers' array. There
// is one on every mover's object, as there is one mover, so that the engine's frame loop ticks
// as many components on both sides and the ratio measures the movers' own work.
class PlainWalkerTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainWalkerTick)

 public:
  PlainWalker* walker = nullptr;
  float lastRealtime = 0.0f;
  int64_t* steps = nullptr;

 protected:
  void OnTick() override {
    PlainWalker& w = *walker;
    w.Step(bench_support::MoverFrameDelta(lastRealtime), kSpeed);
    ++*steps;
  }
};

const engine::TypeInfo& PlainWalkerTick::StaticType() {
  static const engine::TypeInfo type("PlainWalkerTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainWalkerTick>(); });
  return type;
}

struct MoverScene {
  MoverScene()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::TroopsMgr::ResetStatics();
    walkers.reserve(kMovers);
    for (int i = 0; i < kMovers; ++i) {
      engine::SceneObject* object = engine::SceneObject::Create("Troop");
      const std::vector<engine::Vector3> path = PathOf(i);
      object->GetTransform()->SetPosition(path.front());
      // A march object's collider, which the mover sizes whenever it is enabled.
      object->AddComponent<engine::BoxCollider>();
      auto* mover = object->AddComponent<orvessa::MapBiologyOperation>();
      movers.push_back(mover);
      std::vector<engine::Vector2> serverPath;
      serverPath.reserve(path.size());
      for (const engine::Vector3& point : path) serverPath.push_back(CoordOf(point));
      int64_t* counter = &moverSteps;
      mover->StartPath(
          path.front(), &serverPath, kSpeed, 0, nullptr,
          [counter](const engine::Vector3&) { ++*counter; }, nullptr, false, &path, path[1]);
      PlainWalker& walker = walkers.emplace_back();
      walker.transform = object->GetTransform();
      for (int p = 0; p < kPoints; ++p)
        walker.points[static_cast<size_t>(p)] = path[static_cast<size_t>(p)];
      walker.coord = CoordOf(path[0]);
      walker.goal = CoordOf(path[1]);
      auto* tick = object->AddComponent<PlainWalkerTick>();
      tick->walker = &walker;
      tick->steps = &plainSteps;
      tick->SetEnabled(false);
      plain.push_back(tick);
    }
    Step();  // every mover has started
  }
  ~MoverScene() { orvessa::TroopsMgr::ResetStatics(); }

  void Step() {
    clock->AdvanceMonotonic(kFrame);
    player.Step();
  }
  // Which side does the frame's work.
  void UseMovers(bool on) {
    for (orvessa::MapBiologyOperation* mover : movers) mover->SetEnabled(on);
    for (PlainWalkerTick* tick : plain) tick->SetEnabled(!on);
  }
  int Walking() const {
    int walking = 0;
    for (const orvessa::MapBiologyOperation* mover : movers) walking += mover->IsMove;
    return walking;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  std::vector<orvessa::MapBiologyOperation*> movers;
  std::vector<PlainWalker> walkers;
  std::vector<PlainWalkerTick*> plain;
  int64_t moverSteps = 0;
  int64_t plainSteps = 0;
};

void BM_MoverFrameRatio(benchmark::State& state) {
  MoverScene scene;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseMovers(ours); }, [&scene] { scene.Step(); });
  state.counters["walking"] = scene.Walking();
  benchmark::DoNotOptimize(scene.moverSteps + scene.plainSteps);
}
BENCHMARK(BM_MoverFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_MoverFrameAllocations(benchmark::State& state) {
  MoverScene scene;
  bench_support::CountFrameAllocations(state, [&scene] { scene.Step(); });
  state.counters["walking"] = scene.Walking();
}
BENCHMARK(BM_MoverFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
