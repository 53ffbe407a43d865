#include <cstdint>
#include <limits>

#include "core/helper/TextFormat.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

namespace {

struct FogGridNumbers {
  int32_t cellCount = 0;
  int32_t cellSizeX = 0;
  int32_t cellSizeY = 0;
  int32_t indexMax = 0;
};

int32_t FogGridQuotient(int32_t dividend, int32_t divisor) {
  return divisor == 0 ? 0 : dividend / divisor;
}

FogGridNumbers FogGridFromMap() {
  const int64_t side = static_cast<int64_t>(World::TileCellCount) * World::TileCountX();
  if (side == 0) return {};
  if (side < 0 || side * side > std::numeric_limits<int32_t>::max()) {
    engine::Debug::LogError(
        Format("FogMgr: a map of {0} cells a side gives no fog grid; the grid is empty.", side));
    return {};
  }
  FogGridNumbers grid;
  grid.cellCount = static_cast<int32_t>(side);
  grid.cellSizeX = FogGridQuotient(World::MaxCoordX(), grid.cellCount);
  grid.cellSizeY = FogGridQuotient(World::MaxCoordY(), grid.cellCount);
  grid.indexMax = grid.cellCount * grid.cellCount;
  return grid;
}

// Computed when the class is first used, then at each map size change.
FogGridNumbers& FogGrid() {
  static FogGridNumbers grid = FogGridFromMap();
  return grid;
}

}  // namespace

int32_t FogMgr::CellCount() {
  return FogGrid().cellCount;
}

int32_t FogMgr::FogCellSizeXByMeter() {
  return FogGrid().cellSizeX;
}

int32_t FogMgr::FogCellSizeYByMeter() {
  return FogGrid().cellSizeY;
}

int32_t FogMgr::FogIndexMax() {
  return FogGrid().indexMax;
}

void FogMgr::OnMapSizeChanged() {
  FogGrid() = FogGridFromMap();
}

int32_t FogMgr::ScoutRange() {
  return scoutRange;
}

void FogMgr::SetScoutRange(int32_t range) {
  scoutRange = range;
}

int32_t FogMgr::ToFogIndex(int32_t /*x*/, int32_t /*y*/) {
  return 0;
}

engine::Vector2Int FogMgr::FromFogIndex(int32_t /*idx*/) {
  return {};
}

std::tuple<int32_t, int32_t> FogMgr::ParseFogIndex(int32_t /*idx*/) {
  return {0, 0};
}

int32_t FogMgr::Coord2FogIndex(int32_t /*coordX*/, int32_t /*coordZ*/) {
  return 0;
}

std::tuple<int32_t, int32_t> FogMgr::Coord2FogCell(int32_t /*coordX*/, int32_t /*coordZ*/) {
  return {0, 0};
}

std::tuple<int32_t, int32_t> FogMgr::Pos2FogCell(const engine::Vector3& /*position*/) {
  return {0, 0};
}

int32_t FogMgr::Pos2FogIndex(const engine::Vector3& /*position*/) {
  return 0;
}

engine::Vector2Int FogMgr::FogIndex2Coord(int32_t /*idx*/) {
  return {};
}

engine::Vector2Int FogMgr::FogCell2Coord(int32_t /*x*/, int32_t /*y*/) {
  return {};
}

bool FogMgr::IsInFog(int32_t /*fogIdx*/, bool /*withTemp*/) const {
  return false;
}

bool FogMgr::IsInFog(int32_t /*coordX*/, int32_t /*coordZ*/) {
  return false;
}

bool FogMgr::IsInFog(const engine::Vector3& /*position*/) {
  return false;
}

bool FogMgr::IsInFogByRange(int32_t /*coordX*/, int32_t /*coordY*/, int32_t /*rangeBlock*/) {
  return false;
}

bool FogMgr::IsReady() {
  return Instance() != nullptr && affectFogsLineIdx.has_value();
}

int32_t FogMgr::GetUnlockCount() {
  return 0;
}

float FogMgr::GetUnlockPercentage() {
  return 0.0f;
}

}  // namespace orvessa
