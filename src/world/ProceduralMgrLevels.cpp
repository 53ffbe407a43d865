/*
 * Turns the camera's view centre, level and distance into coarse keys and does streaming work when
 * a key changes or a pulse flag asks for it. Level A creates, refreshes and destroys ground tiles;
 * level A or B, chosen by the grid id, maintains the set of held tiles; level C just notifies
 * listeners. Positions that leave the held set wait in a removed list until a caller collects
 * them, while a frame stamp tells whether the held set must be reported again. Locking stops the
 * tick, and unlocking forces a level-A pass.
 */
#include <algorithm>
#include <cstdint>
#include <memory>

#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "marches/TroopsMgr.h"
#include "overlays/FogMgr.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/time/Time.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

// The per-frame tick of the streaming manager: the view key and the keys of tile levels A, B
// and C, the ground tiles of the level-A square, the held tiles and the view-change reports.

namespace orvessa {

namespace streaming_levels {

// Positions and distances stay far inside the 32-bit range; anything beyond is clamped so the
// conversion is always defined, and NaN reads as 0.
constexpr float kKeyLimit = 2.0e9f;

int32_t TruncateToInt(float value) {
  // NaN passes through clamp unchanged, so it is caught before the cast, which would be undefined
  // for it. The limit of 2.0e9 lies below the largest 32-bit value, 2147483647.
  if (!(value == value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -kKeyLimit, kKeyLimit));
}

// Halves go to the even neighbour, as the map's tile grid was laid out.
int32_t NearestInt(float value) {
  if (!(value == value)) return 0;
  return static_cast<int32_t>(engine::Mathf::Round(std::clamp(value, -kKeyLimit, kKeyLimit)));
}

// The first and last index of [center - range, center + range] that lies strictly between
// `low` and `high`; first > last when none does.
struct IndexSpan {
  int32_t first;
  int32_t last;
};

IndexSpan SpanInside(int32_t center, int32_t range, int32_t low, int32_t high) {
  // Both bounds are exclusive: centre 5, range 2, low 4 and high 7 give 5 to 6. Centre 20 with
  // range 2 between 0 and 10 gives 18 to 9, which a loop runs zero times. The sums are 64-bit so
  // that a centre near the limit cannot overflow.
  const int64_t first = std::max<int64_t>(int64_t{center} - range, int64_t{low} + 1);
  const int64_t last = std::min<int64_t>(int64_t{center} + range, int64_t{high} - 1);
  return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

bool OutsideSquare(const MapTilePos& tile, int32_t px, int32_t py, int32_t range) {
  // The distance is taken per axis, so corners belong to the square: around 10,10 with range 2,
  // tile 12,8 is inside and 13,10 is outside.
  return std::abs(int64_t{tile.x} - px) > range || std::abs(int64_t{tile.y} - py) > range;
}

}  // namespace streaming_levels

// Subtracting half a tile before rounding makes the key the index of the tile containing the
// centre. With a size of 10, centre 27 gives 2.2 and so tile 2. Exactly on a border the even index
// wins: 20 and 30 both give 2.
ProceduralMgr::LevelKey ProceduralMgr::KeyA(const engine::Vector2& center, int32_t lod) {
  const float size = World::TileSize();
  const float half = size * 0.5f;
  return {streaming_levels::NearestInt((center.x - half) / size),
          streaming_levels::NearestInt((center.y - half) / size), lod};
}

ProceduralMgr::LevelKey ProceduralMgr::KeyB(const engine::Vector2& center, int32_t lod) {
  const float size = World::TileSizeB();
  const float half = size * 0.5f;
  return {streaming_levels::NearestInt((center.x - half) / size),
          streaming_levels::NearestInt((center.y - half) / size), lod};
}

// Truncates without the half-tile shift of levels A and B, so a centre of 27 with size 10 gives 2
// directly.
ProceduralMgr::LevelKey ProceduralMgr::KeyC(const engine::Vector2& center, int32_t lod) {
  const float size = World::TileSizeC();
  return {streaming_levels::TruncateToInt(center.x / size),
          streaming_levels::TruncateToInt(center.y / size), lod};
}

ProceduralMgr::LevelKey ProceduralMgr::ViewKey(const engine::Vector2& center, int32_t lod,
                                               float distance) {
  // One distance step is 3 × (level + 1) units; a level below 0 counts as 0.
  const int64_t levels = std::max<int64_t>(int64_t{lod} + 1, 1);
  // At level 0, distances 23 to 25 give 3341 and 26 gives 3342. The added 10000 per level keeps
  // the dividend positive for small negative distances, so steps stay equally wide around zero.
  const int64_t step = (levels * 10000 + streaming_levels::TruncateToInt(distance)) / (3 * levels);
  return {streaming_levels::TruncateToInt(center.x / 3.0f),
          streaming_levels::TruncateToInt(center.y / 3.0f), static_cast<int32_t>(step)};
}

void ProceduralMgr::UpdateTick() {
  SightManager* sight = SightManager::Instance();
  if (!sight || _locked) return;
  // Read before the level updates, so the moving tip follows a request that was already pending
  // when the tick began. While locked the tick returns earlier and requests stay pending.
  const bool pulsedViewTiles = _pulseViewTileUpdate;
  const engine::Vector2 center = sight->GetViewCenter();
  const int32_t lod = sight->CurrentLod();

  bool refresh = false;
  const LevelKey view = ViewKey(center, lod, sight->CurrentDistance());
  if (!(view == _lastViewPos)) {
    _lastViewPos = view;
    if (CameraManager* rig = CameraManager::Instance()) {
      rig->MakeCameraTestRect(World::UnitMaxSize);
    }
    refresh = true;
  }
  UpdateLevelA(KeyA(center, lod), false);
  UpdateLevelB(KeyB(center, lod));
  UpdateLevelC(KeyC(center, lod));

  World* world = World::Instance();
  if (refresh || _pulseViewTileUpdate) {
    // Cleared before the refresh calls, so a request raised during them survives to the next tick.
    _pulseViewTileUpdate = false;
    world->RefreshTile();
    if (TroopsMgr* troops = TroopsMgr::Instance()) troops->RefreshTile();
  }
  if (pulsedViewTiles) world->UpdateMovingTip();
  if (_pulseRefreshVisiable) {
    _pulseRefreshVisiable = false;
    world->RefreshVisablesElement();
  }
}

bool ProceduralMgr::InsideTileBounds(int32_t tx, int32_t ty) const {
  // Both ends are exclusive, matching SpanInside: bounds 0 and 10 admit 1 to 9.
  return _minTile.first < tx && tx < _maxTile.first && _minTile.second < ty && ty < _maxTile.second;
}

void ProceduralMgr::UpdateLevelA(const LevelKey& key, bool force) {
  if (key == _lastCenterPos && !force && !_pulseUpdateA) return;
  // The key and the pulse are settled before any work, so a nested unforced call with the same key
  // returns at once instead of starting the pass again.
  _lastCenterPos = key;
  _pulseUpdateA = false;
  _range = std::max(_range, 1);
  const int32_t range = _range;
  World* world = World::Instance();

  // Tiles leaving the square lose their scene objects (again, for those already destroyed)
  // and stay for reuse. By index and by a held reference: the world's and the scripts'
  // reactions may make tiles while this runs.
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    const MapTilePos position = _tiles[i].first;
    if (!streaming_levels::OutsideSquare(position, key.x, key.y, range)) continue;
    const std::shared_ptr<ProceduralTile> tile = _tiles[i].second;
    tile->Destroy();
    world->DestroyTile(position.x, position.y);
  }

  const auto xs = streaming_levels::SpanInside(key.x, range, _minTile.first, _maxTile.first);
  const auto ys = streaming_levels::SpanInside(key.y, range, _minTile.second, _maxTile.second);
  for (int32_t tx = xs.first; tx <= xs.last; ++tx) {
    for (int32_t ty = ys.first; ty <= ys.last; ++ty) {
      bool refresh = false;
      if (const std::shared_ptr<ProceduralTile> tile = GetTileObjectChanged(tx, ty)) {
        // A kept tile whose objects were destroyed is built again, a live one is refreshed, and an
        // unknown position gets a new tile. The world is told to refresh in the live case alone.
        if (tile->IsDestroyed()) {
          tile->Create();
        } else {
          tile->Refresh();
          refresh = true;
        }
      } else {
        AddTile(tx, ty);
      }
      world->GenerateTile(tx, ty, refresh);
    }
  }

  // Grid id 1 makes level A the owner of the held set; with id 2 UpdateLevelB fills it. Tile work
  // above runs even while locked, as the lock is tested here.
  if (_locked || _useTileGridId != 1) return;
  UpdateHeldTilesA(key);
  if (SceneManager* scene = SceneManager::Instance()) {
    scene->OnViewPointChanged(key.x, key.y, range);
  }
}

void ProceduralMgr::UpdateHeldTilesA(const LevelKey& key) {
  for (const MapTilePos& held : _tilesHold) {
    // Collected first and erased afterwards, because erasing from the held set inside this loop
    // would invalidate its iterators.
    if (streaming_levels::OutsideSquare(held, key.x, key.y, _range)) _tilesRemoved.push_back(held);
  }
  DropRemovedFromHeld();
  const auto xs = streaming_levels::SpanInside(key.x, _range, _minTile.first, _maxTile.first);
  const auto ys = streaming_levels::SpanInside(key.y, _range, _minTile.second, _maxTile.second);
  for (int32_t tx = xs.first; tx <= xs.last; ++tx) {
    for (int32_t ty = ys.first; ty <= ys.last; ++ty) {
      if (!IsHeld({tx, ty})) _tilesHold.push_back({tx, ty});
    }
  }
}

void ProceduralMgr::UpdateLevelB(const LevelKey& key) {
  // A pulse overrides both the unchanged key and the lock. The key is stored even when another
  // grid id is active.
  if ((key == _lastTilePosB || _locked) && !_pulseUpdateB) return;
  _pulseUpdateB = false;
  _lastTilePosB = key;
  if (_useTileGridId != 2) return;

  for (const MapTilePos& held : _tilesHold) {
    if (streaming_levels::OutsideSquare(held, key.x, key.y, _rangeB)) {
      _tilesRemoved.push_back(held);
    }
  }
  bool changed = !_tilesRemoved.empty();
  DropRemovedFromHeld();
  // A negative range puts every position outside the square, so the loop above has already marked
  // all held tiles as removed, and nothing is added here.
  if (_rangeB >= 0) {
    const auto xs = streaming_levels::SpanInside(key.x, _rangeB, _minTileB.first, _maxTileB.first);
    const auto ys =
        streaming_levels::SpanInside(key.y, _rangeB, _minTileB.second, _maxTileB.second);
    for (int32_t tx = xs.first; tx <= xs.last; ++tx) {
      for (int32_t ty = ys.first; ty <= ys.last; ++ty) {
        if (IsHeld({tx, ty})) continue;
        _tilesHold.push_back({tx, ty});
        changed = true;
      }
    }
  }
  // This stamp is what HandlehActivedTile compares to decide whether there is news.
  if (changed) _lastUpdateTileTime = engine::Time::FrameCount();
  if (SceneManager* scene = SceneManager::Instance()) {
    scene->OnViewPointChanged(key.x, key.y, _rangeB);
  }
}

void ProceduralMgr::UpdateLevelC(const LevelKey& key) {
  if (key == _lastTilePosC) return;
  _lastTilePosC = key;
  if (FogMgr::IsReady()) {
    if (FogMgr* fog = FogMgr::Instance()) fog->OnViewPointChangedC();
  }
  if (SceneManager* scene = SceneManager::Instance()) scene->OnViewPointChangedC();
  if (SightManager* sight = SightManager::Instance()) sight->OnPositionChangedC().Fire();
}

bool ProceduralMgr::IsHeld(const MapTilePos& position) const {
  return std::find(_tilesHold.begin(), _tilesHold.end(), position) != _tilesHold.end();
}

// Leaves _tilesRemoved filled, since HandlehRemovedTile still has to deliver those positions.
void ProceduralMgr::DropRemovedFromHeld() {
  if (_tilesRemoved.empty()) return;
  std::erase_if(_tilesHold, [this](const MapTilePos& held) {
    return std::find(_tilesRemoved.begin(), _tilesRemoved.end(), held) != _tilesRemoved.end();
  });
}

void ProceduralMgr::EnableViewUpdate(bool enabled) {
  _locked = !enabled;
  if (!enabled) return;
  const SightManager* sight = SightManager::Instance();
  if (!sight) return;
  // Forced because the centre may not have moved while locked, and an equal key would otherwise
  // skip the pass. Levels B and C are left to the next tick.
  UpdateLevelA(KeyA(sight->GetViewCenter(), sight->CurrentLod()), true);
}

// Level A's key is kept, so its tiles are not walked again unless the centre moved or its pulse is
// set.
void ProceduralMgr::UpdateProcedural() {
  _lastTilePosB = LevelKey{};
  _lastTilePosC = LevelKey{};
  _lastViewPos = LevelKey{};
  UpdateTick();
}

// Resets level A's key as well, but runs nothing itself; the work falls to the next tick.
void ProceduralMgr::RefreshCenterPos() {
  _lastCenterPos = LevelKey{};
  _lastTilePosB = LevelKey{};
  _lastTilePosC = LevelKey{};
  _lastViewPos = LevelKey{};
}

void ProceduralMgr::RefreshUpdateTileFlag() {
  // Frame counts are not negative, so a change already stamped is reported again at the next
  // HandlehActivedTile.
  _lastActivedTileTime = -1;
}

void ProceduralMgr::HandlehActivedTile(const std::function<void(int32_t x, int32_t y)>& callback) {
  if (!callback || _lastActivedTileTime == _lastUpdateTileTime) return;
  // Marked as delivered before the callbacks, so a nested call does not repeat the round. The
  // whole held set is reported, not just the new tiles.
  _lastActivedTileTime = _lastUpdateTileTime;
  // By index: the callback may change the held set.
  for (std::size_t i = 0; i < _tilesHold.size(); ++i) {
    const MapTilePos held = _tilesHold[i];
    callback(held.x, held.y);
  }
}

void ProceduralMgr::HandlehRemovedTile(const std::function<void(int32_t x, int32_t y)>& callback) {
  // Without a callback the list is left intact for a later collection.
  if (!callback) return;
  // Taken out first: tiles the callback's reactions drop wait for the next collection.
  std::vector<MapTilePos> removed;
  removed.swap(_tilesRemoved);
  for (const MapTilePos& tile : removed) callback(tile.x, tile.y);
}

}  // namespace orvessa
