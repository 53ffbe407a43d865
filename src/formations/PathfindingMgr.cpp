#include "formations/PathfindingMgr.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "marches/CreatureTableReads.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

const engine::TypeInfo& PathfindingMgr::StaticType() {
  static const engine::TypeInfo type("PathfindingMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathfindingMgr>(); });
  return type;
}

void PathfindingMgr::SetPathColor(int64_t /*id*/, const engine::Color& /*color*/) {
  throw std::logic_error("PathfindingMgr.SetPathColor is not implemented");
}

void PathfindingMgr::NewPathByTroops(int64_t id, const std::vector<engine::Vector3>& points,
                                     UnitType /*unitType*/) {
  if (id <= 0) {
    engine::Debug::LogError("~Error: Create new path fail! id <= 0 -- id = " + std::to_string(id));
    return;
  }
  RemoveItem(id);
  if (points.empty()) return;
  const TroopsMgr* marches = TroopsMgr::Instance();
  RouteLine& line = _lines[id];
  line.points = points;
  line.style = marches ? marches->GetTroopsPathType(id) : PathType::Neutrality;
}

bool PathfindingMgr::RemoveItem(int64_t id) {
  return _lines.erase(id) > 0;
}

bool PathfindingMgr::IsExistPath(int64_t id) const {
  return _lines.contains(id);
}

void PathfindingMgr::RemovePath(int64_t id) {
  if (id <= 0) return;
  if (PathfindingMgr* manager = Instance()) manager->RemoveItem(id);
}

void PathfindingMgr::UpdatePath(int64_t id, const lua::LuaTable& list) {
  if (id < 1) {
    engine::Debug::LogError("~Error: Create new path fail! id <= 0 -- id = " + std::to_string(id));
    return;
  }
  PathfindingMgr* manager = Instance();
  if (!manager || list.IsEmpty()) return;
  const auto found = manager->_lines.find(id);
  if (found == manager->_lines.end()) return;
  std::vector<engine::Vector3>& points = found->second.points;
  const std::vector<engine::Vector3> updated = creature_tables::WorldPointsOf(list);
  for (size_t k = 0; k < updated.size() && k < points.size(); ++k) points[k] = updated[k];
}

void PathfindingMgr::SetPathActive(int64_t id, bool bActive) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  const auto found = manager->_lines.find(id);
  if (found != manager->_lines.end()) found->second.active = bActive;
}

}  // namespace orvessa
