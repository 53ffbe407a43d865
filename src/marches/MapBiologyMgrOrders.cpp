// The facade's orders: creating and removing marches and carts, clearing paths, the move orders
// and the partial updates the scripts hand to a creature.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/ArenaMgr.h"
#include "core/helper/TextFormat.h"
#include "core/lua/bindings/ScriptLists.h"
#include "formations/EnumTexSheetAnimType.h"
#include "formations/PathfindingMgr.h"
#include "marches/CreatureTableReads.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "marches/UnitType.h"
#include "overlays/MapMarkMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaTable.h"
#include "world/World.h"

namespace orvessa {

namespace map_biology_orders {

bool IsMarchKind(int32_t unitType) {
  return unitType == static_cast<int32_t>(UnitType::Troop) ||
         unitType == static_cast<int32_t>(UnitType::Transport);
}

// The shared refusal of a move order without a table or with an id of 0 or below.
bool RefuseBadOrder(int64_t id, const lua::LuaTable& luaTable) {
  if (id > 0 && !luaTable.IsEmpty()) return false;
  engine::Debug::LogError(
      Format("Error: map move fail! the 'luaTable' is null or id <= 0! luaTable={0}, id={1}",
             luaTable.IsEmpty() ? std::string("null") : std::string("table"), id));
  return true;
}

// The world points of the order's "positions" list; none (after the error line) without one.
std::optional<std::vector<engine::Vector3>> PositionsOf(const lua::LuaTable& order) {
  const lua::LuaTable positions = creature_tables::TableOrNone(order, "positions");
  if (positions.IsEmpty()) {
    engine::Debug::LogError("Error: Path - luadata to vec3 fail! the 'luaTable' is null!");
    return std::nullopt;
  }
  return creature_tables::WorldPointsOf(positions);
}

// The world point of the order's "nextPoint" map coordinates; zero without one.
engine::Vector3 NextPointOf(const lua::LuaTable& order) {
  const lua::LuaTable next = creature_tables::TableOrNone(order, "nextPoint");
  if (next.IsEmpty()) return {};
  return World::Coord2Pos(creature_tables::Int32Or(next, "x", 0),
                          creature_tables::Int32Or(next, "y", 0), 0);
}

}  // namespace map_biology_orders

void MapBiologyMgr::CreateMapBiology(int32_t unitType, const lua::LuaTable& param,
                                     const lua::LuaTable& scriptTab) {
  if (!map_biology_orders::IsMarchKind(unitType) || param.IsEmpty() || scriptTab.IsEmpty()) return;
  TroopsMgr::CreateTroops(param, scriptTab);
}

void MapBiologyMgr::RemoveMapBiology(int64_t id, int32_t unitType, float delayTime, bool isAttack) {
  if (id <= 0 || !map_biology_orders::IsMarchKind(unitType)) return;
  TroopsMgr::DestroyTroops(id, delayTime, isAttack);
}

void MapBiologyMgr::ClearPath(int32_t utype, int64_t id) {
  if (const std::shared_ptr<MapBiology> creature = GetMapBiology(id, utype)) creature->ClearPath();
}

void MapBiologyMgr::Move(int32_t unitType, int64_t id, const lua::LuaTable& luaTable,
                         bool isDisplayEndArrow, bool isDisplayPath) {
  using namespace map_biology_orders;
  if (RefuseBadOrder(id, luaTable)) return;
  const std::shared_ptr<MapBiology> creature = GetMapBiology(id, unitType);
  if (!creature) return;

  const std::optional<std::vector<engine::Vector3>> newPath = PositionsOf(luaTable);
  const engine::Vector3 next = NextPointOf(luaTable);
  creature->nextPoint = next;
  // The data keeps the server path of the same order, empty when it had no "positions".
  if (creature->mapBiologyData) creature->mapBiologyData->UpdataLuaPath(luaTable);
  if (!newPath || newPath->empty()) return;

  creature->pathPoints = *newPath;
  if (!creature->ReadyState()) return;
  // Where the creature stands: a monster without a full look at its stored world position,
  // every other creature at its current position unless that is zero.
  engine::Vector3 standing = creature->_worldPosition;
  if (creature->unitType() != UnitType::Monster || creature->ItemTran()) {
    const engine::Vector3 position = creature->GetPosition();
    if (position != engine::Vector3()) standing = position;
  }
  const engine::Vector3 end = newPath->back();
  if (engine::Vector3::Distance(standing, end) <= TroopsMgr::MIN_MOVE_CHECK_DISTANCE) {
    return;  // already there
  }
  if (isDisplayEndArrow && unitType != static_cast<int32_t>(UnitType::Monster)) {
    MapMarkMgr::ShowTroopsPathEndPoint(end);
  }
  creature->UpdateMovePoints(*newPath, next, isDisplayPath);
}

void MapBiologyMgr::UnfoldFMove(int32_t unitType, int64_t id, const lua::LuaTable& luaTable,
                                bool /*isDisplayEndArrow*/) {
  using namespace map_biology_orders;
  if (RefuseBadOrder(id, luaTable)) return;
  const std::shared_ptr<MapBiology> creature = GetMapBiology(id, unitType);
  if (!creature) return;

  std::vector<engine::Vector3> points;
  try {
    points = Vector3sOf(luaTable, 3, "MapBiologyMgr.UnfoldFMove");
  } catch (const std::invalid_argument& error) {
    // A list with a hole or a foreign entry has no walk to make.
    engine::Debug::LogError(Format("MapBiologyMgr.UnfoldFMove: {0}; no move", error.what()));
    return;
  }
  MapBiologyOperation* mover = creature->mboScript.Get();
  if (points.empty() || !creature->ReadyState() || !mover) return;
  MapBiologyData::Path coords;
  coords.reserve(points.size());
  for (const engine::Vector3& point : points) {
    const MapCoord coord = World::Pos2Coord(point);
    coords.emplace_back(static_cast<float>(coord.x), static_cast<float>(coord.y));
  }

  float speed = ArenaMgr::B_INARENA_BATTLING ? TroopsMgr::TroopBattleMoveSpeedArena
                                             : TroopsMgr::TroopBattleMoveSpeed;
  // A battle speed this low is no setting: the creature walks at its own speed.
  constexpr float kLowestBattleSpeed = 50.0f;
  if (speed <= kLowestBattleSpeed && creature->mapBiologyData) {
    speed = creature->mapBiologyData->speed;
  }

  // The handlers outlive the order: they hold the creature weakly.
  const std::weak_ptr<MapBiology> weak = creature;
  mover->SmoothMove2(
      &coords, points, speed,
      [weak](const engine::Vector3& position) {
        const std::shared_ptr<MapBiology> walker = weak.lock();
        if (!walker) return;
        const MapCoord coord = World::Pos2Coord(position);
        walker->SetPos(coord.x, coord.y);
      },
      [weak](bool succeeded) {
        const std::shared_ptr<MapBiology> walker = weak.lock();
        if (!walker) return;
        if (succeeded) {
          if (engine::Transform* look = walker->ItemTran()) {
            // The mover has just put the look on the last point and reports that step only
            // after this handler: the creature takes the point's coordinates first, so the
            // look is not set back onto the step before.
            const MapCoord coord = World::Pos2Coord(look->Position());
            walker->SetPos(coord.x, coord.y);
            look->SetLocalPosition(walker->_worldPosition);
          }
        }
        if (walker->unitType() == UnitType::Arena) ArenaMgr::SetArenaTrunToTarget(walker.get());
      });
}

void MapBiologyMgr::UpdateParam(int32_t unitType, const lua::LuaTable& param) {
  using namespace creature_tables;
  if (param.IsEmpty()) return;
  const int64_t id = Int64Or(param, "id", 0);
  if (id < 1) return;
  const std::shared_ptr<MapBiology> creature = GetMapBiology(id, unitType);
  if (!creature || !creature->mapBiologyData) return;
  MapBiologyData& data = *creature->mapBiologyData;

  if (param.ContainsKey("speed")) {
    const float speed = FloatOr(param, "speed", 0.0f);
    if (speed > 0.0f) {
      data.speed = speed;
      creature->UpdateSpeed(speed);
    }
  }
  if (param.ContainsKey("direction")) {
    const float direction = FloatOr(param, "direction", -1.0f);
    if (direction >= 0.0f) creature->TurnTo(direction, true);
  }
  if (param.ContainsKey("action")) {
    const int32_t action = Int32Or(param, "action", -1);
    if (action >= 0 && action < static_cast<int32_t>(EnumTexSheetAnimType::TypeNum)) {
      creature->PlayAnimByAnimType(static_cast<EnumTexSheetAnimType>(action), false);
    }
  }
  if (param.ContainsKey("status")) {
    const int32_t status = Int32Or(param, "status", data.status);
    creature->ChangedStatus(status, false);
    data.status = status;
  }
  if (param.ContainsKey("startTime")) data.startTime = Int64Or(param, "startTime", data.startTime);
  if (param.ContainsKey("positions")) {
    const lua::LuaTable positions = TableOrNone(param, "positions");
    if (!positions.IsEmpty()) PathfindingMgr::UpdatePath(id, positions);
  }
  if (param.ContainsKey("x") && param.ContainsKey("z")) {
    creature->UpdateCurrPosition(Int32Or(param, "x", creature->_x),
                                 Int32Or(param, "z", creature->_z), false);
  }
  if (param.ContainsKey("battleTarget")) {
    creature->UpdateBattleTarget(Int64Or(param, "battleTarget", 0));
  }
}

void MapBiologyMgr::UpdateBiologySoldierData(int32_t /*unitType*/, int64_t /*id*/,
                                             const lua::LuaTable& /*luaTable*/) {}

}  // namespace orvessa
