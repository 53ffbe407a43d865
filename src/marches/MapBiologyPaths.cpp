// Where a creature stands on its server path at the present server time, and how a path is
// handed to its mover from there.
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ServerElapsedTime.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/Truncation.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

namespace map_biology_paths {

// The world points of map coordinates, each coordinate truncated toward zero first.
std::vector<engine::Vector3> WorldPointsOf(const std::vector<engine::Vector2>& coords) {
  std::vector<engine::Vector3> points;
  points.reserve(coords.size());
  for (const engine::Vector2& coord : coords) {
    points.push_back(World::Coord2Pos(TruncateToInt32(coord.x), TruncateToInt32(coord.y), 0));
  }
  return points;
}

}  // namespace map_biology_paths

std::vector<engine::Vector2> MapBiology::CalculationNewPosition(const MapBiologyData* data,
                                                                const PointCallback& callback) {
  if (!data || !data->luaPath || data->startTime < 1) {
    if (callback) callback(NonePoint);
    return {};
  }
  const MapBiologyData::Path& path = *data->luaPath;
  const int64_t serverTime = KEGUITools::GetServerTime();
  // The path point the rest starts from, and the point between two path points the creature
  // stands on (when it does not stand on a path point).
  std::optional<size_t> index;
  std::optional<engine::Vector2> current;
  if (path.size() >= 2) {
    // The distance walked since the start, in map-coordinate units; negative for a start in the
    // future, which puts the creature behind the first point on the line of the first segment.
    float budget = data->speed * ElapsedServerSeconds(serverTime, data->startTime);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const float length = engine::Vector2::Distance(path[i], path[i + 1]);
      budget -= length;
      if (budget == 0.0f) {
        index = i + 1;
        break;
      }
      if (budget < 0.0f) {
        index = i;
        // A segment of no length has no direction: Normalized gives zero, so point i.
        current = path[i] + (path[i + 1] - path[i]).Normalized() * (length - std::abs(budget));
        break;
      }
      // Above 0 (or not a number): the walk goes on past this segment.
    }
  }
  std::vector<engine::Vector2> rest;
  if (index && *index + 1 < path.size()) {
    const auto from = static_cast<std::ptrdiff_t>(*index);
    if (!current) {
      rest.assign(path.begin() + from, path.end());
    } else {
      rest.reserve(path.size() - *index);
      rest.push_back(*current);
      rest.insert(rest.end(), path.begin() + from + 1, path.end());
    }
  }
  if (callback) callback(current.value_or(NonePoint));
  return rest;
}

std::vector<engine::Vector2> MapBiology::SnapToServerTime(bool withTransform) {
  engine::Vector2 point = NonePoint;
  std::vector<engine::Vector2> rest = CalculationNewPosition(
      mapBiologyData.get(), [&point](const engine::Vector2& current) { point = current; });
  // Standing on a path point: the rest starts with it.
  if (!rest.empty() && point == NonePoint) point = rest.front();
  if (point == NonePoint) return rest;
  SetPos(TruncateToInt32(point.x), TruncateToInt32(point.y));
  if (withTransform && itemTran) itemTran->SetPosition(_worldPosition);
  return rest;
}

void MapBiology::Move(const std::vector<engine::Vector3>& newPath,
                      const engine::Vector3& /*currPosition*/) {
  pathPoints = newPath;
  correctionPoints = TroopsRunningHelper::CorrectionPoints(this);
  // A look not ready keeps the points; View or the restart on showing starts the walk.
  if (!ReadyState()) return;
  SnapToServerTime(true);
  NewPath(_worldPosition, nullptr, true);
}

void MapBiology::NewPath(const engine::Vector3& currPosition,
                         const std::vector<engine::Vector3>* initPoints, bool isDisplayPath) {
  if (!ReadyState()) return;
  if (!mboScript) {
    engine::Debug::LogWarning(Format("No transform, not loaded. id={0}", _id));
    return;
  }
  if (initPoints && correctionPoints.empty()) correctionPoints = *initPoints;
  DrawRouteLine(isDisplayPath);
  TurnScoutTowardPath();
  // The handlers hold the creature weakly: the mover's object may outlive it. The start point
  // is copied, as the handlers move _worldPosition while the mover runs.
  const std::weak_ptr<ProceduralBase> owner = weak_from_this();
  const engine::Vector3 from = currPosition;
  const MapBiologyData* data = mapBiologyData.get();
  mboScript->StartPath(
      from, data ? data->luaPath.get() : nullptr, data ? data->speed : 0.0f,
      static_cast<int32_t>(_unitType),
      [owner](const engine::Vector3& point) {
        if (const auto creature = owner.lock()) {
          static_cast<MapBiology&>(*creature).OnPathNextPoint(point);
        }
      },
      [owner](const engine::Vector3& point) {
        if (const auto creature = owner.lock()) {
          static_cast<MapBiology&>(*creature).OnPathMoving(point);
        }
      },
      [owner](bool isPathEnd) {
        if (const auto creature = owner.lock()) {
          static_cast<MapBiology&>(*creature).OnPathEnd(isPathEnd);
        }
      },
      false, &correctionPoints, nextPoint);
}

void MapBiology::DrawRouteLine(bool isDisplayPath) {
  const bool drawn = (_unitType == UnitType::Troop && isDisplayPath) ||
                     _unitType == UnitType::Transport || _unitType == UnitType::Scout;
  if (!drawn || !mapBiologyData) return;
  // A scene without the route-line manager draws no lines.
  if (PathfindingMgr* lines = PathfindingMgr::Instance()) {
    lines->NewPathByTroops(mapBiologyData->id, pathPoints, _unitType);
  }
}

void MapBiology::TurnScoutTowardPath() {
  if (_unitType != UnitType::Scout || correctionPoints.size() < 2) return;
  TurnTo(TroopsRunningHelper::GetAngleByVec3(correctionPoints[0], correctionPoints[1]), true);
}

std::optional<std::vector<engine::Vector3>> MapBiology::RecalculationPath(bool isCalculationPath) {
  if (!ReadyState()) return std::nullopt;
  const std::vector<engine::Vector2> rest = SnapToServerTime(true);
  if (!isCalculationPath || rest.empty()) return std::nullopt;
  correctionPoints = map_biology_paths::WorldPointsOf(rest);
  // The server-time walk gives no point or at least two; a replacing walk might give one.
  if (correctionPoints.size() >= 2) nextPoint = correctionPoints[1];
  NewPath(_worldPosition, nullptr, true);
  return correctionPoints;
}

void MapBiology::RestartPathOnShowing() {
  const std::vector<engine::Vector2> rest = SnapToServerTime(true);
  if (rest.size() < 2) return;
  pathPoints = map_biology_paths::WorldPointsOf(rest);
  correctionPoints = pathPoints;
  nextPoint = correctionPoints[1];
  NewPath(_worldPosition, nullptr, true);
}

}  // namespace orvessa
