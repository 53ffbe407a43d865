// Cost of tracing one territory's borders: a square of 60 × 60 border cells with a lattice of
// 81 square holes of 2 × 2 cells, sampled at the line step (9 world units, half a cell) as the
// border manager does before it makes the line objects.
//
// BM_BorderTraceRatio: batches alternate between the border bit map (a pooled BorderMapItem:
// Init, one rectangle per cell, then the outer and inner outlines) and a plain function doing
// the same engine work by hand in the same run: the same bit map (one bit per lattice point,
// row after row) filled from the same cells, then every lattice point looked at once with its
// eight neighbours, collecting the same corners. "ratio" is the tracing's time over the plain
// one's (goal: at most 1.5).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "overlays/BorderLinesMgr.h"
#include "overlays/BorderMapItem.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/navigation/ObjectPool.h"
#include "support/SideBySide.h"

namespace {

using engine::Vector2Int;
using orvessa::BorderLinesMgr;
using orvessa::BorderMapItem;

constexpr int kBatch = 20;
constexpr int32_t kCells = 60;
constexpr int32_t kCell = BorderLinesMgr::GridSizeX;
constexpr int32_t kStep = BorderLinesMgr::DefualtCheckDistance;

std::vector<Vector2Int> Territory() {
  std::vector<Vector2Int> cells;
  cells.reserve(static_cast<size_t>(kCells) * kCells);
  for (int32_t y = 0; y < kCells; ++y) {
    for (int32_t x = 0; x < kCells; ++x) {
      const bool hole = x % 6 >= 4 && y % 6 >= 4 && x < 54 && y < 54;
      if (!hole) cells.emplace_back(x, y);
    }
  }
  return cells;
}

// The tracing as the border manager runs it; the corners it kept.
size_t Traced(const std::vector<Vector2Int>& cells) {
  using Pool = navigation::ObjectPool<BorderMapItem>;
  std::unique_ptr<BorderMapItem> map = Pool::Claim();
  map->Init(kCells * kCell, kCells * kCell, 0, 0);
  for (const Vector2Int& c : cells) {
    map->AddPickedItem({0, c.x * kCell, c.y * kCell, c.x * kCell + kCell, c.y * kCell + kCell});
  }
  map->CalculateBorderLine();
  // Each outline holds its corners between two copies of its closing point.
  size_t corners = map->GetOutterBorderLine().size() - 2;
  for (const std::vector<Vector2Int>& inner : map->GetInnerTerritoryLines()) {
    corners += inner.size() - 2;
  }
  Pool::Release(std::move(map));
  return corners;
}

// The plain form: the same bits filled by hand, then each lattice point with its neighbours.
struct PlainCorners {
  int32_t side = kCells * kCell / kStep + 1;
  std::vector<uint64_t> bits;
  std::vector<Vector2Int> corners;

  bool At(int32_t i, int32_t j) const {
    if (i < 0 || j < 0 || i >= side || j >= side) return false;
    const size_t bit = static_cast<size_t>(i) + static_cast<size_t>(side) * static_cast<size_t>(j);
    return ((bits[bit >> 6] >> (bit & 63)) & 1U) != 0;
  }

  size_t Run(const std::vector<Vector2Int>& cells) {
    bits.assign((static_cast<size_t>(side) * side + 63) / 64, 0);
    corners.clear();
    constexpr int32_t kPerCell = kCell / kStep;
    for (const Vector2Int& c : cells) {
      for (int32_t j = 0; j <= kPerCell; ++j) {
        for (int32_t i = 0; i <= kPerCell; ++i) {
          const size_t bit = static_cast<size_t>(c.x * kPerCell + i) +
                             static_cast<size_t>(side) * static_cast<size_t>(c.y * kPerCell + j);
          bits[bit >> 6] |= uint64_t{1} << (bit & 63);
        }
      }
    }
    // A boundary point is a corner where one or three of the four squares around it are filled
    // (a convex or a concave turn).
    for (int32_t j = 0; j < side; ++j) {
      for (int32_t i = 0; i < side; ++i) {
        if (!At(i, j)) continue;
        int filled = 0;
        for (const int dj : {-1, 1}) {
          for (const int di : {-1, 1}) {
            filled += At(i + di, j) && At(i, j + dj) && At(i + di, j + dj) ? 1 : 0;
          }
        }
        if (filled == 1 || filled == 3) corners.emplace_back(i * kStep, j * kStep);
      }
    }
    return corners.size();
  }
};

void BM_BorderTraceRatio(benchmark::State& state) {
  BorderLinesMgr::ResetCheckDistance();
  const std::vector<Vector2Int> cells = Territory();
  PlainCorners plain;
  const size_t expected = plain.Run(cells);
  if (Traced(cells) != expected) {
    state.SkipWithError("the tracing and the plain walk found different corners");
    return;
  }
  bench_support::SideBySide timing;
  size_t found = 0;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int k = 0; k < kBatch; ++k) found += plain.Run(cells);
        },
        [&] {
          for (int k = 0; k < kBatch; ++k) found += Traced(cells);
        });
    benchmark::DoNotOptimize(found);
  }
  timing.Report(state);
  state.counters["corners"] = static_cast<double>(expected);
}
BENCHMARK(BM_BorderTraceRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
