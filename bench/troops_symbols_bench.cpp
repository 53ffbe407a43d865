// The far-zoom symbols' frame: 200 own marches shown as symbols at zoom level 2, each symbol made
// the way the symbol manager makes it (a record from the creature, its object instantiated from
// a packed template through the asset cache, its mover started along the creature's remaining
// points against server time, storing the march's world position at every step), walking a
// 10-point path (segments of 2,000 map units at 100 units a second, so every symbol walks through
// the whole run), in one player.
//
// BM_SymbolFrameRatio: blocks of 20 frames alternate between the symbols' movers and plain
// components doing the same walk by hand over an array of walkers, on the same symbol
// transforms (the other side is disabled), each a whole engine frame timed the same way. A plain
// tick measures the same delta and does the same arrival test, walker step, world point, chase
// and report for its entry of the array. "ratio" is the symbols' frame time over the plain
// frame's (goal: at most 1.5).
//
// BM_SymbolFrameAllocations: the symbols' frame once warm; "allocs_per_frame" counts its heap
// allocations (goal: 0).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/lua/KEGUITools.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"
#include "support/PlainMapWalker.h"
#include "world/World.h"

namespace {

using bench_support::CoordOf;
using bench_support::PointAt;

constexpr int kSymbols = 200;
constexpr int kPoints = 10;
constexpr int32_t kSegment = 2000;
constexpr float kSpeed = 100.0f;
constexpr int64_t kServerNow = 1'700'000'000'000;
constexpr const char* kTemplate = "prefabs/mapflag/benchsymbol.prefab";

// March i's server path: a zigzag along x from its own row.
std::shared_ptr<orvessa::MapBiologyData::Path> ServerPathOf(int i) {
  auto path = std::make_shared<orvessa::MapBiologyData::Path>();
  const int32_t row = 100000 + i * 100;
  for (int p = 0; p < kPoints; ++p) {
    path->emplace_back(static_cast<float>(100000 + p * kSegment),
                       static_cast<float>(row + (p % 2) * 300));
  }
  return path;
}

// A march as the symbol manager sees it: its data, path points and a ready full look (so that
// its remaining points are read from the server clock).
class BenchMarch : public orvessa::MapBiology {
 public:
  BenchMarch(int64_t id, const std::shared_ptr<orvessa::MapBiologyData::Path>& path) {
    _id = id;
    SetUnitType(orvessa::UnitType::Troop);
    SetMapBiologyData(std::make_shared<orvessa::MapBiologyData>(
        id, kSpeed, 90.0f, kServerNow, 4, std::string("p1"), path, std::nullopt, 0.0f, 1));
    for (const engine::Vector2& coord : *path) {
      pathPoints.push_back(PointAt(static_cast<int32_t>(coord.x), static_cast<int32_t>(coord.y)));
    }
    engine::SceneObject* root = engine::SceneObject::Create("Troop");
    root->SetActive(false);
    itemObj = engine::Ref<engine::SceneObject>(root);
    itemTran = engine::Ref<engine::Transform>(root->GetTransform());
    loadPrefabOver = true;
  }
};

// One walker of the plain form, kept in an array beside the others.
using PlainWalker = bench_support::PlainMapWalker<kPoints>;

// The plain form of one symbol's mover: the same walk by hand over its entry of the array, one
// on every symbol object, so that the engine's frame loop ticks as many components on both sides.
class PlainSymbolTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainSymbolTick)

 public:
  PlainWalker* walker = nullptr;
  float lastRealtime = 0.0f;
  int64_t* steps = nullptr;

 protected:
  void OnTick() override {
    PlainWalker& w = *walker;
    w.Step(bench_support::MoverFrameDelta(lastRealtime), kSpeed);
    // The symbol's step report: the march's stored world position (no march is registered).
    orvessa::TroopsMgr::SetTroopsWorldPositionBase(0, w.transform->Position());
    ++*steps;
  }
};

const engine::TypeInfo& PlainSymbolTick::StaticType() {
  static const engine::TypeInfo type("PlainSymbolTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainSymbolTick>(); });
  return type;
}

struct SymbolScene : bench_support::CacheBenchWorld {
  SymbolScene() : CacheBenchWorld("symbols-bench") {
    packed = Pack();
    AddCache();
    orvessa::TroopsMgr::ResetStatics();
    orvessa::KEGUITools::SetServerTime(kServerNow);
    engine::SceneObject* scene = engine::SceneObject::Create("WorldScene");
    scene->AddComponent<orvessa::TroopsMgr>()->PID = "p1";
    symbols = engine::SceneObject::Create("Symbols")->AddComponent<orvessa::TroopsItemLod2>();
    symbols->troopsItemLod2Root =
        engine::Ref<engine::Transform>(engine::SceneObject::Create("SymbolRoot")->GetTransform());
    symbols->troopsItemLod2Path = kTemplate;
    symbols->Init();
    symbols->currLod = 2;
    if (!packed) return;
    for (int i = 0; i < kSymbols; ++i) {
      marches.push_back(std::make_shared<BenchMarch>(i + 1, ServerPathOf(i)));
      orvessa::TroopsItemLod2::Create(marches.back().get(), nullptr);
    }
    for (int frame = 0; frame < 200 && symbols->tilod2Items.size() < kSymbols; ++frame) Step();
    walkers.reserve(kSymbols);
    for (const std::shared_ptr<orvessa::Tilod2item>& item : symbols->tilod2Items) {
      movers.push_back(item->mboScript.Get());
      PlainWalker& walker = walkers.emplace_back();
      walker.transform = item->Lod2Obj()->GetTransform();
      for (int p = 0; p < kPoints && p < static_cast<int>(item->movePoints.size()); ++p) {
        walker.points[static_cast<size_t>(p)] = item->movePoints[static_cast<size_t>(p)];
      }
      walker.coord = CoordOf(walker.points[0]);
      walker.goal = CoordOf(walker.points[1]);
      auto* tick = item->Lod2Obj()->AddComponent<PlainSymbolTick>();
      tick->walker = &walker;
      tick->steps = &plainSteps;
      tick->SetEnabled(false);
      plain.push_back(tick);
    }
  }
  ~SymbolScene() {
    orvessa::TroopsItemLod2::DestroyAll();
    orvessa::TroopsMgr::ResetStatics();
  }

  bool Pack() {
    return bench_support::PackTemplate(
        root, kTemplate,
        R"({"format": 1, "root": {"name": "Symbol", "components": [{"type": "BoxCollider"}], )"
        R"("children": [)"
        R"({"name": "Flag", "components": [{"type": "SpriteRenderer"}]}, {"name": "Head",)"
        R"( "children": [{"name": "Bg"}, {"name": "Frame", "components": [)"
        R"({"type": "SpriteRenderer"}]}, {"name": "Portrait", "components": [)"
        R"({"type": "SpriteRenderer"}]}]}]}})");
  }

  void UseSymbols(bool on) {
    for (orvessa::MapBiologyOperation* mover : movers) mover->SetEnabled(on);
    for (PlainSymbolTick* tick : plain) tick->SetEnabled(!on);
  }
  int Walking() const {
    int walking = 0;
    for (const orvessa::MapBiologyOperation* mover : movers) walking += mover->IsMove;
    return walking;
  }

  bool packed = false;
  orvessa::TroopsItemLod2* symbols = nullptr;
  std::vector<std::shared_ptr<BenchMarch>> marches;
  std::vector<orvessa::MapBiologyOperation*> movers;
  std::vector<PlainWalker> walkers;
  std::vector<PlainSymbolTick*> plain;
  int64_t plainSteps = 0;
};

void BM_SymbolFrameRatio(benchmark::State& state) {
  SymbolScene scene;
  if (!scene.packed || scene.movers.size() != kSymbols) {
    state.SkipWithError("the symbols did not arrive");
    return;
  }
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseSymbols(ours); }, [&scene] { scene.Step(); });
  state.counters["walking"] = scene.Walking();
  benchmark::DoNotOptimize(scene.plainSteps);
}
BENCHMARK(BM_SymbolFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_SymbolFrameAllocations(benchmark::State& state) {
  SymbolScene scene;
  if (!scene.packed || scene.movers.size() != kSymbols) {
    state.SkipWithError("the symbols did not arrive");
    return;
  }
  bench_support::CountFrameAllocations(state, [&scene] { scene.Step(); });
  state.counters["walking"] = scene.Walking();
}
BENCHMARK(BM_SymbolFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
