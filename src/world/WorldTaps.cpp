// Taps on the map and picking by touch position: the tapped collider's map object, labelling
// scene objects for taps, the nearest city or element around a point, and their diagnostics.

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "world/ElementTag.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

namespace world_taps_detail {

// The ground tiles the picking window spans along one axis: the first and how many.
struct PickSpan {
  int32_t first = 0;
  int32_t count = 1;
};

// The quarter (0 to 3) of its ground tile that a coordinate falls in, each quarter TileSizeC
// wide. The remainder is taken with floor, so a point left of or below the plane counts from
// its own tile's start, and the quarter is clamped: a negative coordinate, a tile size other
// than four quarters, or a remainder that rounds up to a whole tile never reads outside
// FixedStart and FixedCount.
std::size_t QuarterOf(float coordinate) {
  const float tile = World::TileSize();
  const float into = coordinate - std::floor(coordinate / tile) * tile;
  const float quarter = std::floor(into / World::TileSizeC());
  if (!(quarter > 0.0f)) return 0;  // also a NaN coordinate
  if (quarter >= 3.0f) return 3;
  return static_cast<std::size_t>(quarter);
}

// The window along one axis around `coordinate`, whose ground tile is `tile`: from the
// quarter's first offset, its number of tiles; a window that would start before tile 0 is
// tile 0 alone.
PickSpan PickSpanAlong(float coordinate, int32_t tile) {
  const std::size_t quarter = QuarterOf(coordinate);
  const int32_t first = tile + World::FixedStart[quarter];
  if (first < 0) return {};
  return {first, World::FixedCount[quarter]};
}

}  // namespace world_taps_detail

void World::OnTapCollider(engine::SceneObject* tapObject) {
  const ElementTag* tag = tapObject ? tapObject->GetComponent<ElementTag>() : nullptr;
  if (!tag) {
    Log::Warning("Not found ElementTag, {0}", KEGUITools::GetHierarchy(tapObject));
    return;
  }
  std::shared_ptr<ProceduralLua> tapped;
  switch (tag->ElementType()) {
    case ElementTagType::City:
      tapped = GetCityByID(tag->ID());
      break;
    case ElementTagType::Element:
    case ElementTagType::Monster:
    case ElementTagType::MonsterBoss:
      tapped = GetMonster(tag->ID());
      break;
    default:
      break;
  }
  if (tapped) tapped->OnTap();
}

void World::SetTapCollider(engine::SceneObject* sceneObject, int64_t tagId,
                           ElementTagType elementType) {
  ElementTag* tag = sceneObject ? sceneObject->GetComponentInChildren<ElementTag>(true) : nullptr;
  if (!tag) {
    engine::Debug::LogWarning(
        Format("Not found ElementTag {0}\n", sceneObject ? sceneObject->GetName() : "null"));
    return;
  }
  tag->SetElementType(elementType);
  tag->SetID(tagId);
}

std::shared_ptr<ProceduralLua> World::GetElement(const engine::Vector3& position,
                                                 float radius) const {
  const TileXZ tile = Pos2TileXZ(position.x, position.z);
  const world_taps_detail::PickSpan alongX = world_taps_detail::PickSpanAlong(position.x, tile.x);
  const world_taps_detail::PickSpan alongZ = world_taps_detail::PickSpanAlong(position.z, tile.z);
  const float reachSqr = radius * radius;
  float best = std::numeric_limits<float>::max();
  std::shared_ptr<ProceduralLua> nearest;
  for (int32_t tx = alongX.first; tx < alongX.first + alongX.count; ++tx) {
    for (int32_t tz = alongZ.first; tz < alongZ.first + alongZ.count; ++tz) {
      const std::shared_ptr<ProceduralGroup>* group = _tiles.Find(TileKey(tx, tz));
      if (!group) continue;
      for (const std::shared_ptr<ProceduralLua>& member : (*group)->Children()) {
        if (member->_prefab.empty()) continue;
        const float dx = member->_worldPosition.x - position.x;
        const float dz = member->_worldPosition.z - position.z;
        const float distSqr = dx * dx + dz * dz;
        // Strictly nearer: of equally near members the first one met stays.
        if (distSqr < best && distSqr <= reachSqr) {
          best = distSqr;
          nearest = member;
        }
      }
    }
  }
  return nearest;
}

lua::LuaTable World::GetElementByTouch(const engine::Vector3& position, float radius) {
  const std::shared_ptr<ProceduralLua> found = Instance()->GetElement(position, radius);
  return found ? found->_scriptLua : lua::LuaTable();
}

void World::TestPos1(const engine::Vector3& position, float /*radius*/) {
  const TileXZ tile = Pos2TileXZ(position.x, position.z);
  const world_taps_detail::PickSpan alongX = world_taps_detail::PickSpanAlong(position.x, tile.x);
  const world_taps_detail::PickSpan alongZ = world_taps_detail::PickSpanAlong(position.z, tile.z);
  engine::Debug::Log(Format("-- TestPos1: {0}, {1} => tile:{2}, {3} {4} {5}.\n", position.x,
                            position.z, alongX.first, alongZ.first, alongX.count, alongZ.count));
}

std::string World::FindElementByPos(const engine::Vector3& position) {
  const MapCoord coord = Pos2Coord(position);
  const std::shared_ptr<ProceduralGroup> group =
      GetProceduralGroup(ProceduralBase::MakeKey(coord.x, coord.y), true);
  float best = std::numeric_limits<float>::max();
  std::shared_ptr<ProceduralLua> nearest;
  for (const std::shared_ptr<ProceduralLua>& member : group->Children()) {
    if (member->ElementType == ElementTagType::Monster ||
        member->ElementType == ElementTagType::Troop) {
      continue;
    }
    const float distance = engine::Vector3::Distance(member->_worldPosition, position);
    if (distance < best) {
      best = distance;
      nearest = member;
    }
  }
  if (!nearest) return "None";
  const bool named = nearest->ElementType == ElementTagType::Element ||
                     nearest->ElementType == ElementTagType::City;
  return Format("{0}_{1}", named ? nearest->_prefab : std::string("None"), nearest->_id);
}

float World::PosDistSqr(const engine::Vector3& p1, const engine::Vector3& p2) {
  const float dx = p1.x - p2.x;
  const float dz = p1.z - p2.z;
  return dx * dx + dz * dz;
}

}  // namespace orvessa
