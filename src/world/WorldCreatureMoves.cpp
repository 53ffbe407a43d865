// The registry's script orders to map creatures: walk a path, turn to a direction.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "marches/MapBiology.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/Truncation.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "world/World.h"

namespace orvessa {

namespace world_creature_moves {

// A coordinate of a path entry: a number truncated toward zero, 0 when absent (or not a
// number).
int32_t CoordOf(const lua::LuaTable& entry, const char* key) {
  const lua::Value value = entry.Get(key);
  return value.IsNumber() ? TruncateToInt32(value.AsNumber()) : 0;
}

// The world points of the path table's "postions" list, in array order; an entry that is not
// a table is skipped with an error line.
std::vector<engine::Vector3> WorldPathOf(const lua::LuaTable& positions) {
  std::vector<engine::Vector3> points;
  const int64_t count = positions.Length();
  points.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value entry = positions.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogError(
          Format("World.MoveByPath: path entry {0} is not a table {{x, y}}, skipped", i));
      continue;
    }
    const lua::LuaTable point = entry.AsTable();
    points.push_back(World::Coord2Pos(CoordOf(point, "x"), CoordOf(point, "y"), 0));
  }
  return points;
}

}  // namespace world_creature_moves

void World::MoveByPath(const std::shared_ptr<MapBiology>& creature, const lua::LuaTable& path) {
  if (!creature || !path.IsValid()) return;
  const lua::Value positions = path.Get("postions");
  if (positions.GetKind() != lua::Value::Kind::Table) return;
  const std::vector<engine::Vector3> points =
      world_creature_moves::WorldPathOf(positions.AsTable());
  if (!points.empty()) creature->pathPoints = points;
  try {
    if (!creature->ReadyState()) return;
    // A creature already within a unit of the end keeps the stored path without walking.
    if (!points.empty() &&
        engine::Vector3::Distance(creature->_worldPosition, points.back()) > 1.0f) {
      creature->Move(points, points.front());
    }
  } catch (const std::exception& failure) {
    KEGUITools::EmitEvent3("EVT.Unit.LogData", lua::Value(creature->_id), lua::Value(1),
                           lua::Value());
    Log::Error("Move Troop failed, {0}\n{1}", creature->_id, failure.what());
  }
}

void World::ChangeElement(int64_t id, const lua::LuaTable& param) {
  if (!param.IsValid()) return;
  const std::string key = param.TryGet<std::string>("k", "");
  std::shared_ptr<MapBiology> creature;
  if (key == "MonsterTurn") {
    creature = std::dynamic_pointer_cast<MapBiology>(GetMonster(id));
  } else if (key == "TroopTurn") {
    const TroopsMgr* marches = TroopsMgr::Instance();
    if (marches) creature = marches->GetTroops(id);
  }
  if (creature) creature->TurnTo(param.TryGet<float>("v", 0.0f), true);
}

}  // namespace orvessa
