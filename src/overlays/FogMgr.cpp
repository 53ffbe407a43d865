#include "overlays/FogMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "camera/GroundProjection.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "world/World.h"

namespace orvessa {

const engine::TypeInfo& FogMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FogMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FogMgr>(); });
    info.AddField(engine::MakeField("_cellSize", &FogMgr::_cellSize))
        .AddField(engine::MakeField("_fogCells", &FogMgr::_fogCells));
    return info;
  }();
  return type;
}

FogMgr* FogMgr::Instance() {
  return instance.Get();
}

bool FogMgr::ClickFog2(engine::Camera* camera, const engine::Vector3& screenPos) {
  _hasPick = false;
  if (!camera) {
    engine::Debug::LogWarning("FogMgr.ClickFog2: no camera given");
    return false;
  }
  if (!(_cellSize > 0.0f)) return false;
  const engine::Vector3 ground = GroundPosFromTouch(*camera, screenPos);
  if (ground == engine::Vector3(0.0f, kGroundMissHeight, 0.0f)) return false;
  const engine::Vector2 cell(std::floor(ground.x / _cellSize), std::floor(ground.z / _cellSize));
  for (const engine::Vector2& fogged : _fogCells) {
    if (fogged.x == cell.x && fogged.y == cell.y) {
      _hasPick = true;
      _picked = cell;
      return true;
    }
  }
  return false;
}

void FogMgr::EnableFog(bool enabled) {
  isFogOpen = enabled;
  if (engine::SceneObject* fog = obj.Get()) fog->SetActive(enabled);
}

int32_t FogMgr::PickGridSide() const {
  if (!(_cellSize > 0.0f)) return 0;
  return static_cast<int32_t>(
      std::floor(static_cast<float>(World::TileCountX()) * World::TileSize() / _cellSize));
}

bool FogMgr::IsFoggedCell(int32_t x, int32_t z) const {
  for (const engine::Vector2& fogged : _fogCells) {
    if (static_cast<int32_t>(fogged.x) == x && static_cast<int32_t>(fogged.y) == z) return true;
  }
  return false;
}

void FogMgr::DebugShow(int32_t cx, int32_t cy, int32_t r) {
  if (FogDebug < 3) return;
  const int32_t count = PickGridSide();
  if (count <= 0 || !(_cellSize > 0.0f)) return;
  const engine::Vector3 centre = World::Coord2Pos(cx, cy, 0);
  const auto cellX = static_cast<int32_t>(std::floor(centre.x / _cellSize));
  const auto cellZ = static_cast<int32_t>(std::floor(centre.z / _cellSize));
  const int32_t minX = std::clamp(cellX - r, 0, count - 1);
  const int32_t maxX = std::clamp(cellX + r, 0, count - 1);
  const int32_t minZ = std::clamp(cellZ - r, 0, count - 1);
  const int32_t maxZ = std::clamp(cellZ + r, 0, count - 1);
  std::string picture;
  for (int32_t z = minZ; z <= maxZ; ++z) {
    for (int32_t x = minX; x <= maxX; ++x) picture += IsFoggedCell(x, z) ? 'X' : 'O';
    picture += '\n';
  }
  engine::Debug::Log(Format("-- FogUnlock: {0},{1} \n{2}", cx, cy, picture));
}

void FogMgr::ShowFogInfo(const engine::Vector3& position) {
  const MapCoord absolute = World::Pos2CoordAbsolute(position);
  const MapCoord coord = World::Pos2Coord(position);
  const int32_t maxX = World::MaxCoordX();
  const int32_t maxY = World::MaxCoordY();
  const int32_t blockX = maxX > 0 ? absolute.x / maxX : 0;
  const int32_t blockZ = maxY > 0 ? absolute.y / maxY : 0;
  const int32_t block = blockX * World::ServerCount() + blockZ;
  engine::Debug::LogWarning(Format("--FogInfo Pos:({0}, {1}, {2})\n", coord.x, coord.y, block));
  if (block != 0 || !(_cellSize > 0.0f)) return;
  const engine::Vector3 local = World::Coord2Pos(coord.x, coord.y, 0);
  const auto cellX = static_cast<int32_t>(std::floor(local.x / _cellSize));
  const auto cellZ = static_cast<int32_t>(std::floor(local.z / _cellSize));
  engine::Debug::LogWarning(Format("-- State fogIdx:{0}|{1},{2} inFog:{3} tmpFog:{4}\n",
                                   cellX + cellZ * PickGridSide(), coord.x, coord.y,
                                   IsFoggedCell(cellX, cellZ), 0));
}

void FogMgr::OnWake() {
  if (!instance) instance = engine::Ref<FogMgr>(this);
  obj = engine::Ref<engine::SceneObject>(GetSceneObject());
}

void FogMgr::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void FogMgr::OnStart() {
  cellDataReady = true;
}

bool FogMgr::IsReady() {
  return Instance() && cellDataReady;
}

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
        Format("FogMgr: a map of {0} cells a side gives no fog grid; the grid "
               "is empty.",
               side));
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

void FogMgr::OnViewPointChangedC() {
  _hasPick = false;
  SightManager* sight = SightManager::Instance();
  if (!sight) return;
  const ServerMapCoord centre = World::Pos2Coord3(sight->GetViewCenter3());
  int32_t x = FogGridQuotient(centre.x, FogCellSizeXByMeter());
  int32_t y = FogGridQuotient(centre.y, FogCellSizeYByMeter());
  // The fog covers the home block; a centre beyond it is held at the grid's edge.
  if (centre.svrIdx != 0) {
    const int32_t last = CellCount() - 1;
    x = std::max(0, std::min(x, last));
    y = std::max(0, std::min(y, last));
  }
  _lastFogCenterX = x;
  _lastFogCenterY = y;
}

void FogMgr::ResetStatics() {
  cellDataReady = false;
  OnMapSizeChanged();
}

}  // namespace orvessa
