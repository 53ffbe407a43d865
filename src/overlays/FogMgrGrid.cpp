/*
 * Keeps the numbers of the fog grid and converts between map coordinates, cells (x, y) and cell
 * indexes counted row by row. ComputeGrid derives the numbers from World and the conversions read
 * them through Grid(), so a new map size has to pass through OnMapSizeChanged before indexes are
 * used again. The fog questions at the end read the unlock bits, where a set bit means open
 * ground.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

void FogMgr::ComputeGrid() {
  // Marked as computed before the checks, so an early return leaves a valid empty grid with zero
  // cells.
  grid_ = FogGridNumbers{.computed = true};
  const int64_t side = static_cast<int64_t>(World::TileCellCount) * World::TileCountX();
  if (side == 0) return;
  // Cell indexes are int32_t, so side * side has to fit: 46340 cells a side is the largest grid
  // accepted, and 46341 is refused.
  if (side < 0 || side * side > std::numeric_limits<int32_t>::max()) {
    engine::Debug::LogError(
        Format("FogMgr: a map of {0} cells a side gives no fog grid; the grid is empty.", side));
    return;
  }
  grid_.cellCount = static_cast<int32_t>(side);
  grid_.cellSizeX = GridQuotient(World::MaxCoordX(), grid_.cellCount);
  grid_.cellSizeY = GridQuotient(World::MaxCoordY(), grid_.cellCount);
  grid_.indexMax = grid_.cellCount * grid_.cellCount;
}

void FogMgr::LogInvalidCell(int32_t idx, int32_t coordX, int32_t coordZ) {
  engine::Debug::LogError(
      Format("Found invaid cellIdx:{0}, Coord: x={1}, z={2}\n", idx, coordX, coordZ));
}

int32_t FogMgr::CellCount() {
  return Grid().cellCount;
}

int32_t FogMgr::FogCellSizeXByMeter() {
  return Grid().cellSizeX;
}

int32_t FogMgr::FogCellSizeYByMeter() {
  return Grid().cellSizeY;
}

int32_t FogMgr::FogIndexMax() {
  return Grid().indexMax;
}

// The numbers are renewed first, so that the instance is fitted to the new grid and not the old
// one.
void FogMgr::OnMapSizeChanged() {
  ComputeGrid();
  if (FogMgr* fog = Instance()) fog->FitToGrid();
}

int32_t FogMgr::ScoutRange() {
  return scoutRange;
}

void FogMgr::SetScoutRange(int32_t range) {
  scoutRange = std::clamp(range, 5, 15);
}

int32_t FogMgr::ClampToGrid(int32_t axis) {
  // On an empty grid the upper bound is -1; taking the minimum first and the maximum last still
  // gives 0, where std::clamp would have its bounds reversed.
  return std::max(0, std::min(axis, CellCount() - 1));
}

int32_t FogMgr::ToFogIndex(int32_t x, int32_t y) {
  // With 100 cells a side, cell (3, 2) is index 203, and FromFogIndex gets back 203 % 100 = 3 and
  // 203 / 100 = 2. Neither direction checks the range.
  return x + y * CellCount();
}

engine::Vector2Int FogMgr::FromFogIndex(int32_t idx) {
  const int32_t count = CellCount();
  // Guards the division and remainder below on an empty grid.
  if (count == 0) return {};
  return {idx % count, idx / count};
}

std::tuple<int32_t, int32_t> FogMgr::ParseFogIndex(int32_t idx) {
  const engine::Vector2Int cell = FromFogIndex(idx);
  return {cell.x, cell.y};
}

int32_t FogMgr::Coord2FogIndex(int32_t coordX, int32_t coordZ) {
  return IndexOfCoord(Grid(), coordX, coordZ);
}

std::tuple<int32_t, int32_t> FogMgr::Coord2FogCell(int32_t coordX, int32_t coordZ) {
  // Coordinates beyond the map land on the edge cell: with cells of size 100 and 10 cells a side,
  // 1250 gives 12, then 9.
  return {ClampToGrid(GridQuotient(coordX, FogCellSizeXByMeter())),
          ClampToGrid(GridQuotient(coordZ, FogCellSizeYByMeter()))};
}

std::tuple<int32_t, int32_t> FogMgr::Pos2FogCell(const engine::Vector3& position) {
  const ServerMapCoord coord = World::Pos2Coord3(position);
  return Coord2FogCell(coord.x, coord.y);
}

int32_t FogMgr::Pos2FogIndex(const engine::Vector3& position) {
  const auto [x, y] = Pos2FogCell(position);
  return ToFogIndex(x, y);
}

engine::Vector2Int FogMgr::FogIndex2Coord(int32_t idx) {
  const engine::Vector2Int cell = FromFogIndex(idx);
  // This is the low corner of the cell; FogCell2Coord gives the centre and also clamps the cell to
  // the grid.
  return {cell.x * FogCellSizeXByMeter(), cell.y * FogCellSizeYByMeter()};
}

engine::Vector2Int FogMgr::FogCell2Coord(int32_t x, int32_t y) {
  const auto centre = [](int32_t axis) {
    return (static_cast<float>(ClampToGrid(axis)) + 0.5f) * FogBlockSize;
  };
  const MapCoord coord = World::Pos2Coord(engine::Vector3(centre(x), 0.0f, centre(y)));
  return {coord.x, coord.y};
}

bool FogMgr::IsInFog(const engine::Vector3& position) {
  const MapCoord coord = World::Pos2Coord(position);
  return IsInFog(coord.x, coord.y);
}

// True when at least one cell is fogged in the square reaching rangeBlock cells each way, cut at
// the map edge. Around cell (10, 10) a range of 2 tests columns and rows 8 to 12, up to 25 cells.
// Without a manager or a grid the answer is false.
bool FogMgr::IsInFogByRange(int32_t coordX, int32_t coordY, int32_t rangeBlock) {
  const FogMgr* fog = Instance();
  if (!fog || CellCount() <= 0) return false;
  const int32_t cx = GridQuotient(coordX, FogCellSizeXByMeter());
  const int32_t cy = GridQuotient(coordY, FogCellSizeYByMeter());
  const int32_t maxX = ClampToGrid(cx + rangeBlock);
  const int32_t maxY = ClampToGrid(cy + rangeBlock);
  for (int32_t y = ClampToGrid(cy - rangeBlock); y <= maxY; ++y) {
    for (int32_t x = ClampToGrid(cx - rangeBlock); x <= maxX; ++x) {
      if (!fog->fogUnlockData.Test(ToFogIndex(x, y))) return true;
    }
  }
  return false;
}

bool FogMgr::IsReady() {
  // An empty list counts as ready; what matters is that the optional has been filled.
  return Instance() != nullptr && affectFogsLineIdx.has_value();
}

int32_t FogMgr::GetUnlockCount() {
  const FogMgr* fog = Instance();
  return fog ? fog->fogUnlockData.Count() : 0;
}

float FogMgr::GetUnlockPercentage() {
  const int32_t cells = FogIndexMax();
  if (cells <= 0) return 0.0f;
  // A fraction from 0 to 1, not a number out of 100: 50 open cells of 200 give 0.25.
  return static_cast<float>(GetUnlockCount()) / static_cast<float>(cells);
}

}  // namespace orvessa
