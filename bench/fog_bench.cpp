// Cost of the fog query by map coordinates, FogMgr::IsInFog(coordX, coordZ), next to a plain
// test of the same cells' bits in a word array, measured interleaved in the same run over the
// same random coordinates of the default 400 × 400-cell map (a third of the cells open, a few
// cleared for a while). Reports ns_raw and ns_bound per query, "ratio" = bound / raw (goal: at
// most 1.5) and "allocations" made while querying (goal: 0).

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "overlays/FogMgr.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "support/AllocationCounter.h"
#include "support/SideBySide.h"
#include "world/World.h"

namespace {

constexpr int kBatch = 4096;
constexpr int32_t kCellUnits = 3000;
constexpr int32_t kSide = 400;
constexpr uint32_t kCells = static_cast<uint32_t>(kSide) * kSide;

struct FogWorld {
  FogWorld() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    orvessa::World::ResetStatics();
    orvessa::World::TileCellCount = 10;
    orvessa::FogMgr::ResetStatics();
    engine::SceneObject* object = engine::SceneObject::Create("Fog");
    object->AddComponent<orvessa::FogMgr>();
    orvessa::FogMgr::FogOn(0);
    player.Step();
    fog = orvessa::FogMgr::Instance();

    std::mt19937 random(49);
    words.assign((kCells + 63) / 64, 0);
    std::vector<int32_t> open;
    for (int32_t i = 0; i < static_cast<int32_t>(kCells); ++i) {
      if (random() % 3 == 0) {
        words[static_cast<size_t>(i) / 64] |= uint64_t{1} << (static_cast<unsigned>(i) % 64);
        open.push_back(i);
      }
    }
    // The manager takes the same cells; a few units clear cells for a while on top.
    fogBits().SetAll(false);
    for (const int32_t idx : open) fogBits().Set(idx, true);
    for (int32_t i = 0; i < 24; ++i) clearForAWhile(static_cast<int32_t>(random() % kCells));
    std::uniform_int_distribution<int32_t> coord(0, kSide * kCellUnits - 1);
    for (int i = 0; i < kBatch; ++i) coords.push_back({coord(random), coord(random)});
  }

  orvessa::FogBitSet& fogBits();
  void clearForAWhile(int32_t idx);

  engine::Player player;
  orvessa::FogMgr* fog = nullptr;
  std::vector<uint64_t> words;
  struct Coord {
    int32_t x;
    int32_t z;
  };
  std::vector<Coord> coords;
};

}  // namespace

namespace orvessa {
// The bench writes the manager's bits directly, as the tests do.
struct FogMgrAccess {
  static FogBitSet& Bits(FogMgr& fog) { return fog.fogUnlockData; }
  static void RaiseTempCount(FogMgr& fog, int32_t idx) { fog.RaiseTempCount(idx); }
};
}  // namespace orvessa

namespace {

orvessa::FogBitSet& FogWorld::fogBits() {
  return orvessa::FogMgrAccess::Bits(*fog);
}

void FogWorld::clearForAWhile(int32_t idx) {
  orvessa::FogMgrAccess::RaiseTempCount(*fog, idx);
}

void BM_FogIsInFogByCoordinates(benchmark::State& state) {
  FogWorld world;
  bench_support::SideBySide timing;
  int64_t allocations = 0;
  for (auto _ : state) {
    int fogged = 0;
    // The plain test divides by the grid's cell sizes as read at run time, as the query does.
    const int32_t sizeX = orvessa::FogMgr::FogCellSizeXByMeter();
    const int32_t sizeY = orvessa::FogMgr::FogCellSizeYByMeter();
    const int32_t side = orvessa::FogMgr::CellCount();
    const int64_t before = bench_support::Allocations();
    timing.Measure(
        kBatch,
        [&] {
          for (const FogWorld::Coord& c : world.coords) {
            const auto idx = static_cast<uint32_t>(c.x / sizeX + (c.z / sizeY) * side);
            fogged += ((world.words[idx >> 6U] >> (idx & 63U)) & 1U) == 0 ? 1 : 0;
          }
        },
        [&] {
          for (const FogWorld::Coord& c : world.coords) {
            fogged += orvessa::FogMgr::IsInFog(c.x, c.z) ? 1 : 0;
          }
        });
    allocations += bench_support::Allocations() - before;
    benchmark::DoNotOptimize(fogged);
  }
  timing.Report(state);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_FogIsInFogByCoordinates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
