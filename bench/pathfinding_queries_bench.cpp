// Path-finding queries through PathfindingMgr on a baked 60 x 60 map with walls, side by side
// with the same Detour searches called on the graph directly, in the same run.
//
// BM_PreviewPathRatio: a frame asks one preview path (PathfindingMgr.GetPreviewPath with a
// script function) and steps, the host answering it and the function receiving the list;
// the reference asks the graph for the same path, hands the same list to the same function and
// steps the same frame. "ratio" is the manager's time over the reference's (goal: at most 1.2).
//
// BM_RandomPathRatio: the same with random paths (GetRandomPath against the graph's own
// FindRandomPath), lengths 8 to 16 with a spread of 4.

#include <array>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "formations/FormationsSubsystem.h"
#include "formations/MapNavGraphAsset.h"
#include "formations/PathLists_lua.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMove.h"
#include "formations/PathfindingSeeker.h"
#include "navbake/NavBaker.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/lua/LuaState.h"
#include "platform/navigation/PathSearchHost.h"
#include "support/SideBySide.h"

namespace {

using engine::Vector3;

engine::Bounds Box(float x0, float y0, float z0, float x1, float y1, float z1) {
  engine::Bounds box;
  box.SetMinMax({x0, y0, z0}, {x1, y1, z1});
  return box;
}

std::vector<uint8_t> MapBytes() {
  navbake::BakeInput input;
  input.ground = {Box(0, -1, 0, 60, 0, 60)};
  input.walls = {Box(10, 0, 0, 12, 3, 40), Box(24, 0, 20, 26, 3, 60), Box(38, 0, 0, 40, 3, 40),
                 Box(48, 0, 30, 60, 3, 32)};
  std::string error;
  const auto graph = navbake::Bake(input, error);
  return graph ? navigation::WriteGraphBytes(*graph) : std::vector<uint8_t>{};
}

// The world scene's path-finding layout with the map loaded, and a script function that takes
// a path.
struct QueryWorld {
  QueryWorld()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, 0.02}) {
    orvessa::RegisterFormationsSubsystem();
    host = engine::SceneObject::Create("A*")->AddComponent<navigation::PathSearchHost>();
    engine::SceneObject::Create("Routes")->AddComponent<orvessa::PathfindingMgr>();
    engine::SceneObject* troops = engine::SceneObject::Create("TroopsRoot");
    engine::SceneObject* graphObject = engine::SceneObject::Create("ClientMapNavGraph");
    graphObject->GetTransform()->SetParent(troops->GetTransform(), false);
    engine::SceneObject* start = engine::SceneObject::Create("PreviewStart");
    start->GetTransform()->SetParent(graphObject->GetTransform(), false);
    start->AddComponent<orvessa::PathfindingMove>();
    start->AddComponent<orvessa::PathfindingSeeker>();
    auto* asset = engine::ObjectStore::Current()->Create<engine::TextAsset>("map", MapBytes());
    orvessa::PathfindingMgr::LoadNavGraph(asset);
    lua.DoString("received = 0; function take(path) received = received + #path end");
    take = lua.GetGlobal("take").AsFunction();
    player.Step();  // starts every component
  }

  const Vector3& Start(int k) const { return kStarts[static_cast<size_t>(k) % kStarts.size()]; }
  const Vector3& End(int k) const { return kEnds[static_cast<size_t>(k) % kEnds.size()]; }

  // The reference's hand-over: the same list to the same function.
  void Hand(const navigation::PathResult& result) {
    if (!result.error) orvessa::path_lists::CallWithPoints(take, result.points);
  }

  static constexpr std::array<Vector3, 4> kStarts = {Vector3{3, 0, 3}, Vector3{18, 0, 55},
                                                     Vector3{31, 0, 5}, Vector3{55, 0, 50}};
  static constexpr std::array<Vector3, 5> kEnds = {Vector3{57, 0, 5}, Vector3{5, 0, 57},
                                                   Vector3{45, 0, 58}, Vector3{2, 0, 30},
                                                   Vector3{33, 0, 33}};

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  lua::LuaState lua;
  lua::LuaFunction take;
  navigation::PathSearchHost* host = nullptr;
};

constexpr int kBatch = 32;

void BM_PreviewPathRatio(benchmark::State& state) {
  QueryWorld world;
  const navigation::PathGraph& graph = *world.host->Graph(0);
  bench_support::SideBySide timing;
  int k = 0;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            world.Hand(graph.FindPath(world.Start(k + i), world.End(k + i)));
            world.player.Step();
          }
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            orvessa::PathfindingMgr::GetPreviewPath(world.Start(k + i), world.End(k + i),
                                                    world.take);
            world.player.Step();
          }
        });
    k += kBatch;
  }
  timing.Report(state);
}
BENCHMARK(BM_PreviewPathRatio)->Unit(benchmark::kMillisecond);

void BM_RandomPathRatio(benchmark::State& state) {
  QueryWorld world;
  const navigation::PathGraph& graph = *world.host->Graph(0);
  bench_support::SideBySide timing;
  int k = 0;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            const int length = engine::Random::Range(8, 16);
            world.Hand(graph.FindRandomPath(world.Start(k + i), static_cast<float>(length), 4));
            world.player.Step();
          }
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            orvessa::PathfindingMgr::GetRandomPath(world.Start(k + i), 8, 16, 4, world.take);
            world.player.Step();
          }
        });
    k += kBatch;
  }
  timing.Report(state);
}
BENCHMARK(BM_RandomPathRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
