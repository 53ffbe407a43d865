// The ground tile's forest pieces: their half extents by name, the own-city rule, the forest
// clearing around a point, and the shared pool of forest items.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Renderer.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/mapdata/MapObjectData.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace tile_forest {

// The half extents of a forest piece whose name was never measured.
constexpr float kDefaultForestRadius = 3.0f;
constexpr std::string_view kCloneSuffix = "(Clone)";

// Makes instances of one template share a name, which is the key of the half extents map. Each
// occurrence is removed, wherever it stands: "Pine(Clone)(Clone)" becomes "Pine". Every erase
// shortens the name, so the loop ends.
void StripCloneSuffix(engine::SceneObject& object) {
  std::string name = object.GetName();
  for (size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix)) {
    name.erase(at, kCloneSuffix.size());
  }
  object.SetName(name);
}

// A box test in the ground plane: height is ignored, radius.y is the extent along z, and the edge
// counts as covered. With a piece at x 10, radius 3 and distance 2, a point at x 15 passes (5 <=
// 5) and one at 15.5 doesn't; z must pass as well.
bool Covers(const engine::Vector3& piece, const engine::Vector2& radius,
            const engine::Vector3& point, float distance) {
  return std::fabs(piece.x - point.x) <= radius.x + distance &&
         std::fabs(piece.z - point.z) <= radius.y + distance;
}

}  // namespace tile_forest

bool ProceduralTile::IsNeedHideForst(const engine::Vector3& fpos, const engine::Vector2& fR,
                                     const engine::Vector3& cpos, float distance) {
  return tile_forest::Covers(fpos, fR, cpos, distance);
}

engine::Vector2 ProceduralTile::ForestRadius(const std::string& name) {
  // Looked up with find, since operator[] would add a zero entry for an unknown name and
  // RecordForestPiece would then never measure it.
  const auto found = _forestRadiusMap.find(name);
  if (found != _forestRadiusMap.end()) return found->second;
  return {tile_forest::kDefaultForestRadius, tile_forest::kDefaultForestRadius};
}

bool ProceduralTile::RecordForestPiece(engine::SceneObject* o, const MapObjectData& obdata) {
  // Must come before the map is asked, or the instance's name would miss the entry of its
  // template.
  tile_forest::StripCloneSuffix(*o);
  const std::string& name = o->GetName();
  if (!_forestRadiusMap.contains(name)) {
    // Measured once per name, from the piece as it stands on its first tile.
    if (const auto* renderer = o->GetComponent<engine::Renderer>()) {
      const engine::Vector3 pos = o->GetTransform()->Position();
      const engine::Bounds bounds = renderer->GetBounds();
      const engine::Vector3 min = bounds.Min();
      const engine::Vector3 max = bounds.Max();
      // The larger side is taken on each axis, so the extents stay symmetric around a pivot that
      // is off centre: a pivot at x 10 with bounds from 8 to 13 gives max(2, 3) = 3.
      _forestRadiusMap[name] =
          engine::Vector2(std::max(std::fabs(pos.x - min.x), std::fabs(pos.x - max.x)),
                          std::max(std::fabs(pos.z - min.z), std::fabs(pos.z - max.z)));
    } else {
      engine::Debug::LogWarning(Format(
          "ProceduralTile {0},{1}: the forest piece {2} has no renderer; it counts as {3} by {3}",
          _x, _z, name, tile_forest::kDefaultForestRadius));
    }
  }
  // The own city keeps its ground clear. The test takes the piece's place in the tile without
  // the tile's rotation.
  if (World::HotCity()) {
    const engine::Vector3 fpos = _tileCenter + obdata._pos;
    if (IsNeedHideForst(fpos, ForestRadius(name), World::HotCityPos(),
                        World::CityOccupyingDistance)) {
      // The piece is gone from here on: the caller must not list or touch it after false. No pool
      // item has been taken yet.
      ReturnToAssetCache(o);
      return false;
    }
  }
  std::shared_ptr<ForestObjItem> item = _objItemPool.Spawn(true);
  _forestObjects.push_back(item->Set(o));
  return true;
}

void ProceduralTile::UpdateForest(const engine::Vector3& pos, float distance) {
  // Pieces are marked first and removed in a second pass, because erasing from _forestObjects
  // inside the loop over it would invalidate the iteration.
  std::vector<engine::SceneObject*> marked;
  for (const std::shared_ptr<ForestObjItem>& item : _forestObjects) {
    engine::SceneObject* piece = item->ob.Get();
    if (!piece) continue;
    if (tile_forest::Covers(piece->GetTransform()->Position(), ForestRadius(item->name), pos,
                            distance)) {
      marked.push_back(piece);
    }
  }
  for (engine::SceneObject* piece : marked) {
    const auto item = std::find_if(_forestObjects.begin(), _forestObjects.end(),
                                   [piece](const auto& held) { return held->ob.Get() == piece; });
    if (item != _forestObjects.end()) {
      // The item is cleaned before it goes back to the pool, so it is matched by its object first.
      _objItemPool.Recycle((*item)->Clean());
      _forestObjects.erase(item);
    }
    // The piece is in both lists and must leave both before it returns to the cache; otherwise
    // ClearTileObject would return it a second time.
    std::erase_if(_tileObjects, [piece](const auto& held) { return held.Get() == piece; });
    ReturnToAssetCache(piece);
  }
}

std::string ProceduralTile::GetObjPoolInfo() {
  return Format("- {0}", _objItemPool.GetInfo());
}

void ProceduralTile::ResetStatics() {
  _objItemPool = ClassObjectPool<ForestObjItem>(kForestPoolSize, kForestPoolSize + 1);
  _forestRadiusMap.clear();
}

}  // namespace orvessa
