// The focus queries and notifications of the streaming manager's view updates: the nearest
// city and object in view, the camera raise over the focused object, the focused area, the
// nearest city by tile search, and the view centre's grid.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/KEGUIToolsCamera.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/WorldGroupWalk.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

namespace {

float DistanceSqr(float x, float z, const engine::Vector3& position) {
  const float dx = x - position.x;
  const float dz = z - position.z;
  return dx * dx + dz * dz;
}

// The tiles a nearest-city search has visited: one stamp per tile of the plane, so a search
// marks and tests a tile without allocating, and the next search starts by moving the stamp.
class TileVisitMarks {
 public:
  void Begin(std::size_t tiles) {
    if (marks_.size() != tiles) {
      marks_.assign(tiles, 0);
      stamp_ = 0;
    }
    if (++stamp_ == 0) {
      std::fill(marks_.begin(), marks_.end(), 0);
      stamp_ = 1;
    }
  }
  // True when the tile was not visited yet in this search; it is from now on.
  bool Mark(std::size_t tile) {
    if (marks_[tile] == stamp_) return false;
    marks_[tile] = stamp_;
    return true;
  }

 private:
  std::vector<uint32_t> marks_;
  uint32_t stamp_ = 0;
};

}  // namespace

void World::UpdateViewPosition() {
  World* world = Instance();
  const MapCoord coord = Pos2Coord(KEGUIToolsCamera::GetCameraPos());
  const std::pair<int32_t, int32_t> grid{coord.x / 1000, coord.y / 1000};
  if (grid != world->_lastViewCenterCoord) {
    world->_lastViewCenterCoord = grid;
    // The grid reaches the scripts as one pair {x = , y = }.
    lua::Value pair;
    if (lua::LuaState* state = toolkit_detail::OpenScriptState()) {
      lua::LuaTable table = state->NewTable();
      table.Set("x", lua::Value(grid.first));
      table.Set("y", lua::Value(grid.second));
      pair = lua::Value(table);
    }
    KEGUITools::EmitEvent("EUI.World.OnViewCenterMoved", pair);
  }
  world->FollowDraggedElement();
}

bool World::CheckCircularInRect(const engine::Vector3& point, float radius,
                                const engine::Vector4& rect) {
  // rect: x min, z min, x max, z max; the minimum edges count as inside, the maximum ones not.
  return rect.y <= point.z + radius && rect.w > point.z - radius && rect.x <= point.x + radius &&
         point.x - radius < rect.z;
}

std::shared_ptr<ProceduralCity> World::GetNeastCity(float x, float z,
                                                    std::shared_ptr<ProceduralLua>& foundedAny,
                                                    float& distSqr) {
  foundedAny = nullptr;
  distSqr = std::numeric_limits<float>::max();
  const CameraManager* camera = CameraManager::Instance();
  const engine::Vector4 rect = camera ? camera->GetCameraRect() : engine::Vector4();
  // The city answer is the nearest city in view, whatever element lies nearer.
  std::shared_ptr<ProceduralCity> city;
  float cityDistSqr = std::numeric_limits<float>::max();
  const float radius = _elementRadiusForRaise;
  world_walk::EachMemberOfGroups(_visibles, [&](const std::shared_ptr<ProceduralLua>& member) {
    const bool isCity = member->ElementType == ElementTagType::City;
    if (!isCity && member->ElementType != ElementTagType::Element) return;
    if (!CheckCircularInRect(member->_worldPosition, radius, rect)) return;
    const float d = DistanceSqr(x, z, member->_worldPosition);
    if (d < distSqr) {
      distSqr = d;
      foundedAny = member;
    }
    if (isCity && d < cityDistSqr) {
      if (std::shared_ptr<ProceduralCity> asCity =
              std::dynamic_pointer_cast<ProceduralCity>(member)) {
        city = std::move(asCity);
        cityDistSqr = d;
      }
    }
  });
  return city ? city : GetHotCity();
}

void World::SetFocusRaise(const std::shared_ptr<ProceduralLua>& object) {
  if (object == _lastFocusElem1) return;
  _lastFocusElem1 = object;
  // The camera is not raised over a city.
  const bool overCity = object && object->ElementType == ElementTagType::City;
  if (EnableCameraBounceHeight) EnableCameraBounceHeight(!overCity);
}

void World::SetFocusArea(const std::shared_ptr<ProceduralLua>& object, float distSqr,
                         int32_t areaId, AreaNameShowType kind) {
  std::shared_ptr<ProceduralLua> focused = object;
  if (focused) {
    const ElementTagType type = focused->ElementType;
    if ((type == ElementTagType::City && _cityCheckSqrForFocus < distSqr) ||
        (type == ElementTagType::Element && distSqr > _elemCheckSqrForFocus)) {
      focused = nullptr;
    }
  }
  const bool changed = focused != _lastFocusElem2 || areaId != _lastFocusAreaId;
  _lastFocusElem2 = focused;
  _lastFocusAreaId = areaId;
  bool notify = changed;
  if (kind != _lastFocusType) {
    _lastFocusType = kind;
    notify = true;
  }
  if (notify && OnFocusAreaChanged) {
    OnFocusAreaChanged(focused, areaId, static_cast<int32_t>(kind));
  }
}

std::shared_ptr<ProceduralCity> World::FindCityNeaset(const engine::Vector3& position) {
  // The search stays on the plane's tiles (and within the room a tile key has).
  const int32_t width = std::min(TileCountX() * ServerCount(), kTileKeyRoom);
  const int32_t depth = std::min(TileCountY() * ServerCount(), kTileKeyRoom);
  static TileVisitMarks visited;
  static std::vector<int32_t> stack;
  visited.Begin(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth));
  stack.clear();

  std::shared_ptr<ProceduralCity> nearest;
  float best = std::numeric_limits<float>::max();
  const auto visit = [&](int32_t tx, int32_t tz) {
    tx = std::clamp(tx, 0, width - 1);
    tz = std::clamp(tz, 0, depth - 1);
    if (!visited.Mark(static_cast<std::size_t>(tx) * static_cast<std::size_t>(depth) +
                      static_cast<std::size_t>(tz))) {
      return;
    }
    const int32_t key = TileKey(tx, tz);
    ForeachCityInGroup(key, [&](const std::shared_ptr<ProceduralCity>& city) {
      const float d = DistanceSqr(position.x, position.z, city->_worldPosition);
      if (d < best) {
        best = d;
        nearest = city;
      }
    });
    if (!nearest) stack.push_back(key);
  };

  const TileXZ start = Pos2TileXZ(position.x, position.z);
  visit(start.x, start.z);
  // Depth first: the key pushed last is expanded next, and the pass that meets the first city
  // ends the search.
  while (!nearest && !stack.empty()) {
    int32_t tx = 0;
    int32_t tz = 0;
    ParseTileKey(stack.back(), tx, tz);
    stack.pop_back();
    visit(tx - 1, tz);
    visit(tx + 1, tz);
    visit(tx, tz - 1);
    visit(tx, tz + 1);
    visit(tx - 1, tz - 1);
    visit(tx + 1, tz - 1);
    visit(tx + 1, tz + 1);
    visit(tx - 1, tz + 1);
  }
  return nearest;
}

}  // namespace orvessa
