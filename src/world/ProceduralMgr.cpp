#include "world/ProceduralMgr.h"

#include <cmath>
#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/time/Time.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The edge of the finest view tile, in world units.
constexpr float kTileSizeC = 45.0f;
// The position that stands for "never seen": far outside every map.
const engine::Vector3 kUnknownPosition{10000.0f, 10000.0f, 0.0f};

// The corner of the tile of edge `size` under the point (x, z).
engine::Vector3 TileCorner(float x, float z, float size) {
  return {std::floor(x / size) * size, std::floor(z / size) * size, 0.0f};
}

}  // namespace

const engine::TypeInfo& ProceduralMgr::StaticType() {
  static const engine::TypeInfo type("ProceduralMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ProceduralMgr>(); });
  return type;
}

ProceduralMgr* ProceduralMgr::Instance() {
  return instance.Get();
}

void ProceduralMgr::UpdateViewPosition(float x, float z) {
  if (_isViewUpdateLocked) return;
  _lastViewCenter = {x, z, 0.0f};
  UpdateTiles(x, z);
  UpdateViewTileC(x, z);
}

void ProceduralMgr::UpdateSightDistance() {
  if (_isViewUpdateLocked) return;
  _tileLevel = -1;
  UpdateTiles(_lastViewCenter.x, _lastViewCenter.y);
}

void ProceduralMgr::EnableViewUpdate(bool flag) {
  _isViewUpdateLocked = !flag;
  if (!flag) return;
  SightManager* sight = SightManager::Instance();
  if (!sight) return;
  const engine::Vector2 center = sight->GetViewCenter();
  _tileLevel = -1;
  UpdateTiles(center.x, center.y);
}

void ProceduralMgr::UpdateViewForce() {
  if (SightManager* sight = SightManager::Instance()) {
    const engine::Vector2 center = sight->GetViewCenter();
    _lastViewCenter = {center.x, center.y, 0.0f};
    UpdateTiles(center.x, center.y);
    UpdateViewTileC(center.x, center.y);
  }
  World::UpdateTileForce(true);
}

void ProceduralMgr::RefreshCenterPos() {
  _lastViewCenter = kUnknownPosition;
  _lastTilePos = kUnknownPosition;
  _lastTilePosC = kUnknownPosition;
}

void ProceduralMgr::RefreshUpdateTileFlag() {
  _lastUpdateTileTime = -1.0f;
}

void ProceduralMgr::UpdateTiles(float x, float z) {
  const SightManager* sight = SightManager::Instance();
  const int level = sight ? sight->CurrentLod() : 0;
  const engine::Vector3 tile = TileCorner(x, z, World::TileSize());
  if (tile == _lastTilePos && level == _tileLevel && _lastUpdateTileTime >= 0.0f) return;
  _lastTilePos = tile;
  _tileLevel = level;
  _lastUpdateTileTime = engine::Time::TimeSeconds();
}

void ProceduralMgr::UpdateViewTileC(float x, float z) {
  const engine::Vector3 tile = TileCorner(x, z, kTileSizeC);
  if (tile == _lastTilePosC) return;
  _lastTilePosC = tile;
  if (SightManager* sight = SightManager::Instance()) sight->OnPositionChangedC().Fire();
}

void ProceduralMgr::OnWake() {
  if (!instance) instance = engine::Ref<ProceduralMgr>(this);
}

void ProceduralMgr::OnEnable() {
  SightManager* sight = SightManager::Instance();
  if (!sight) return;
  _positionListener =
      sight->OnPositionChanged().Add([this](float x, float z) { UpdateViewPosition(x, z); });
  _distanceListener = sight->OnDistanceChanged().Add([this] { UpdateSightDistance(); });
}

void ProceduralMgr::OnDisable() {
  if (SightManager* sight = SightManager::Instance()) {
    sight->OnPositionChanged().Remove(_positionListener);
    sight->OnDistanceChanged().Remove(_distanceListener);
  }
  _positionListener = 0;
  _distanceListener = 0;
}

void ProceduralMgr::OnTick() {
  if (_lastUpdateTileTime >= 0.0f || _isViewUpdateLocked) return;
  if (const SightManager* sight = SightManager::Instance()) {
    const engine::Vector2 center = sight->GetViewCenter();
    UpdateTiles(center.x, center.y);
  }
}

void ProceduralMgr::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
