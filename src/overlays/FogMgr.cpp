#include "overlays/FogMgr.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "camera/GroundProjection.h"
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

int32_t FogMgr::CellCount() const {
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
  const int32_t count = CellCount();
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
                                   cellX + cellZ * CellCount(), coord.x, coord.y,
                                   IsFoggedCell(cellX, cellZ), 0));
}

void FogMgr::OnWake() {
  if (!instance) instance = engine::Ref<FogMgr>(this);
  obj = engine::Ref<engine::SceneObject>(GetSceneObject());
}

void FogMgr::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

// Completed with the fog's own rules: until then no fog data ever arrives.
bool FogMgr::IsReady() {
  return false;
}

void FogMgr::OnMapSizeChanged() {}

void FogMgr::OnViewPointChangedC() {}

}  // namespace orvessa
