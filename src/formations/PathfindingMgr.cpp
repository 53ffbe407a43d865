#include "formations/PathfindingMgr.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"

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

void PathfindingMgr::SetPathActive(int64_t id, bool bActive) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  const auto found = manager->_lines.find(id);
  if (found != manager->_lines.end()) found->second.active = bActive;
}

}  // namespace orvessa
