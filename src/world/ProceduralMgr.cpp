#include "world/ProceduralMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "camera/SightManager.h"
#include "core/entry/AppEngine.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/time/Time.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace {

// The steps of one object's generation routine in one turn of the generation pass.
constexpr int kGenerationStepsPerTurn = 3;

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
  UpdateTiles(center.x, center.y, true);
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
  _lastTileX = 10000;
  _lastTileY = 10000;
  _lastTilePosC = kUnknownPosition;
}

void ProceduralMgr::RefreshUpdateTileFlag() {
  _lastUpdateTileTime = -1.0f;
}

void ProceduralMgr::UpdateTiles(float x, float z, bool force) {
  const int level = CurrentZoomLevel();
  const float size = World::TileSize();
  // The tile key: halves round to even, as the map's tile grid is laid out.
  const auto tileX = static_cast<int32_t>(std::nearbyint((x - size * 0.5f) / size));
  const auto tileY = static_cast<int32_t>(std::nearbyint((z - size * 0.5f) / size));
  if (!force && tileX == _lastTileX && tileY == _lastTileY && level == _tileLevel &&
      _lastUpdateTileTime >= 0.0f) {
    return;
  }
  _lastTileX = tileX;
  _lastTileY = tileY;
  _tileLevel = level;
  _lastUpdateTileTime = engine::Time::TimeSeconds();
  _range = std::max(_range, 1);

  for (auto& [position, tile] : _tiles) {
    if (std::abs(position.first - tileX) > _range || std::abs(position.second - tileY) > _range) {
      tile->Destroy();
    }
  }
  const int32_t maxX = World::TileCountX() * World::ServerCount();
  const int32_t maxY = World::TileCountY() * World::ServerCount();
  World* world = World::Instance();
  for (int32_t tx = tileX - _range; tx <= tileX + _range; ++tx) {
    for (int32_t ty = tileY - _range; ty <= tileY + _range; ++ty) {
      if (tx <= -1 || tx >= maxX || ty <= -1 || ty >= maxY) continue;
      std::shared_ptr<ProceduralTile>& tile = _tiles[{tx, ty}];
      if (!tile) {
        tile = std::make_shared<ProceduralTile>(tx, ty);
        tile->Create();
      } else if (tile->IsDestroyed()) {
        tile->Create();
      }
      if (world) world->GenerateTile(tx, ty, false);
    }
  }
}

bool ProceduralMgr::IsTileLoaded() const {
  int counted = 0;
  for (const auto& entry : _tiles) {
    const ProceduralTile& tile = *entry.second;
    if (tile.PrefabName().empty()) continue;
    if (!tile.IsLoaded()) return false;
    ++counted;
  }
  return counted > 3;
}

void ProceduralMgr::GenerateSimple(const std::shared_ptr<ProceduralBase>& source, bool prior) {
  if (!source) return;
  if (prior) {
    _genHighQueue.push_back(source);
    return;
  }
  if (!_watting.insert(source.get()).second) return;
  _genQueue.push_back(source);
}

void ProceduralMgr::DropFromQueues(const ProceduralBase* object) {
  _watting.erase(object);
  const auto same = [object](const std::weak_ptr<ProceduralBase>& queued) {
    const std::shared_ptr<ProceduralBase> live = queued.lock();
    return !live || live.get() == object;
  };
  std::erase_if(_genHighQueue, same);
  std::erase_if(_genQueue, same);
  if (_focusCity.lock().get() == object) _focusCity.reset();
}

void ProceduralMgr::RunGenerationPass() {
  for (int n = 0; n < _maxQueueCount;) {
    std::shared_ptr<ProceduralBase> city;
    if (!_genHighQueue.empty()) {
      city = _genHighQueue.front().lock();
      _genHighQueue.pop_front();
    } else if (!_genQueue.empty()) {
      city = _genQueue.front().lock();
      _genQueue.pop_front();
      if (city) _watting.erase(city.get());
    } else {
      return;
    }
    if (!city || city->IsReleased()) continue;
    // A city's generation is one step; a longer routine is cut off after its turn's steps.
    city->Generate().RunToEnd(kGenerationStepsPerTurn);
    ++n;
  }
}

std::shared_ptr<ProceduralTile> ProceduralMgr::GetTileObjectChanged(int32_t x, int32_t z) const {
  const auto found = _tiles.find({x, z});
  return found == _tiles.end() ? nullptr : found->second;
}

int64_t ProceduralMgr::FoucusCityID() const {
  const std::shared_ptr<ProceduralCity> city = _focusCity.lock();
  return city ? city->_id : -1;
}

void ProceduralMgr::ResetFocusCity() {
  _focusCity.reset();
  const SightManager* sight = SightManager::Instance();
  World* world = World::Instance();
  if (sight && world && sight->CurrentLod() >= 3) {
    const engine::Vector2 center = sight->GetViewCenter();
    _focusCity = World::FindCityNeaset(engine::Vector3(center.x, 0.0f, center.y));
  }
  if (!_focusCity.lock()) _focusCity = World::GetHotCity();
}

void ProceduralMgr::ShowAll(bool visible) {
  int count = 0;
  for (const auto& entry : _tiles) {
    if (engine::SceneObject* main = entry.second->GetMainObject()) {
      main->SetActive(visible);
      ++count;
    }
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning(Format("-- Change ProceduralTile {0} -> {1}.\n", count, visible));
  }
}

void ProceduralMgr::ShowTerrain(bool visible) {
  int count = 0;
  for (const auto& entry : _tiles) {
    engine::SceneObject* main = entry.second->GetMainObject();
    if (!main) continue;
    engine::Transform* parent = main->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
      const auto* mesh = child->GetComponent<engine::MeshFilter>();
      if (!mesh || mesh->MeshName().find("Plane001_0") == std::string::npos) continue;
      child->SetActive(visible);
      ++count;
    }
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning(Format("-- Change ShowTerrain {0} -> {1}.\n", count, visible));
  }
}

void ProceduralMgr::ShowGroundTileDetail() {
  _range = std::max(_range, 1);
  const int32_t maxX = World::TileCountX() * World::ServerCount();
  const int32_t maxY = World::TileCountY() * World::ServerCount();
  int requests = 0;
  int missing = 0;
  std::string found;
  std::string notFound;
  for (int32_t tx = _lastTileX - _range; tx <= _lastTileX + _range; ++tx) {
    for (int32_t ty = _lastTileY - _range; ty <= _lastTileY + _range; ++ty) {
      if (tx <= -1 || tx >= maxX || ty <= -1 || ty >= maxY) continue;
      ++requests;
      const std::shared_ptr<ProceduralTile> tile = GetTileObjectChanged(tx, ty);
      if (!tile) {
        ++missing;
        notFound += Format(" {0},{1}", tx, ty);
        continue;
      }
      found += Format("\n {0},{1} {2}|{3} destroy:{4}", tx, ty, tile->PrefabName(),
                      tile->MainObject(), tile->IsDestroyed());
    }
  }
  std::string text = Format("TileDetail tileReqeust:{0} tileNotFound:{1}", requests, missing);
  if (missing > 0) text += Format("\nNotFound: {0}", notFound);
  if (AppEngine* engine = AppEngine::EngineInstance()) engine->ShowProfiler(text);
  engine::Debug::Log(text + found);
}

void ProceduralMgr::UpdateViewTileC(float x, float z) {
  const engine::Vector3 tile = TileCorner(x, z, World::TileSizeC());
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
  RunGenerationPass();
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
