#include "formations/PathfindingMgr.h"

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/InvariantNumbers.h"
#include "marches/CreatureTableReads.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace {

// The most line objects the pool keeps; a recycled object beyond them is destroyed.
constexpr size_t kMaxPooledLineObjects = 100;

void LogRefusedId(int64_t id) {
  engine::Debug::LogError("~Error: Create new path fail! id <= 0 -- id = " + std::to_string(id));
}

// Map coordinates become ground points: the height is always 0.
std::vector<engine::Vector3> GroundPointsOf(const lua::LuaTable& list) {
  std::vector<engine::Vector3> points = creature_tables::WorldPointsOf(list);
  for (engine::Vector3& point : points) point.y = 0.0f;
  return points;
}

double NumberOr0(const lua::LuaTable& table, const char* key) {
  const lua::Value value = table.Get(key);
  return value.IsNumber() ? value.AsNumber() : 0.0;
}

}  // namespace

const engine::TypeInfo& PathfindingMgr::StaticType() {
  static const engine::TypeInfo type("PathfindingMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathfindingMgr>(); });
  return type;
}

void PathfindingMgr::OnWake() {
  ComponentSingleton<PathfindingMgr>::OnWake();
  if (!m_pathNode) {
    engine::Transform* root = GetSceneObject()->GetTransform();
    m_pathNode = engine::Ref<engine::Transform>(root);
    if (root->ChildCount() > 0) {
      engine::Transform* pool = root->GetChild(0);
      m_pathPoolNode = engine::Ref<engine::Transform>(pool);
      if (pool->ChildCount() > 0) {
        m_troopsLineObj = engine::Ref<engine::SceneObject>(pool->GetChild(0)->GetSceneObject());
      }
    }
  }
  if (m_pathNode) m_pathNode->SetLocalRotation(engine::Quaternion::Identity());
}

engine::SceneObject* PathfindingMgr::NewSceneObject() {
  return m_troopsLineObj ? engine::Instantiate(m_troopsLineObj.Get()) : nullptr;
}

engine::SceneObject* PathfindingMgr::SpawnObj(bool isCreateNew) {
  if (!m_pathObjPool.empty()) {
    const engine::Ref<engine::SceneObject> pooled = m_pathObjPool.front();
    m_pathObjPool.pop_front();
    if (pooled) return pooled.Get();
  }
  return isCreateNew ? NewSceneObject() : nullptr;
}

bool PathfindingMgr::RecycleObj(engine::SceneObject* obj) {
  if (!obj) return false;
  if (m_pathObjPool.size() >= kMaxPooledLineObjects || !m_pathPoolNode) {
    engine::Destroy(obj);
    return false;
  }
  obj->GetTransform()->SetParent(m_pathPoolNode.Get(), true);
  m_pathObjPool.emplace_back(obj);
  return true;
}

void PathfindingMgr::SetPathColor(int64_t /*id*/, const engine::Color& /*color*/) {
  throw std::logic_error("PathfindingMgr.SetPathColor is not implemented");
}

void PathfindingMgr::NewPathByTroops(int64_t id, const std::vector<engine::Vector3>& points,
                                     UnitType /*unitType*/) {
  if (id <= 0) {
    LogRefusedId(id);
    return;
  }
  RemoveItem(id);
  if (points.empty()) return;
  const TroopsMgr* marches = TroopsMgr::Instance();
  if (!AddItemByPathType(id, points,
                         marches ? marches->GetTroopsPathType(id) : PathType::Neutrality)) {
    engine::Debug::LogError("~Error: Add new path to dict fail!");
  }
}

bool PathfindingMgr::AddItemByPathType(int64_t id, const std::vector<engine::Vector3>& points,
                                       PathType pathType) {
  const auto found = _lines.find(id);
  if (found != _lines.end()) {
    found->second.points = points;
    return true;
  }
  RouteLine& line = _lines[id];
  line.points = points;
  line.style = pathType;
  return true;
}

void PathfindingMgr::SetPathType(int64_t id, int32_t pathType) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  const auto found = manager->_lines.find(id);
  if (found != manager->_lines.end()) found->second.style = static_cast<PathType>(pathType);
}

void PathfindingMgr::Init() {
  while (!_lines.empty()) RemoveItem(_lines.begin()->first);
  m_pathObjPool.clear();
}

void PathfindingMgr::InitPathSearchComponent() {
  if (PathfindingMgr* manager = Instance()) manager->Init();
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
    LogRefusedId(id);
    return;
  }
  PathfindingMgr* manager = Instance();
  if (!manager || list.IsEmpty()) return;
  const std::vector<engine::Vector3> updated = GroundPointsOf(list);
  std::map<int32_t, engine::Vector3> byIndex;
  for (size_t k = 0; k < updated.size(); ++k) byIndex[static_cast<int32_t>(k)] = updated[k];
  manager->UpdatePathItem(id, byIndex);
}

void PathfindingMgr::UpdatePathItem(int64_t id, const std::map<int32_t, engine::Vector3>& points) {
  const auto found = _lines.find(id);
  if (found == _lines.end()) return;
  std::vector<engine::Vector3>& line = found->second.points;
  for (const auto& [index, point] : points) {
    if (index < 0) continue;
    if (static_cast<size_t>(index) < line.size()) {
      line[static_cast<size_t>(index)] = point;
    } else {
      line.push_back(point);
    }
  }
}

void PathfindingMgr::UpdatePathItemSpeed(int64_t id, const lua::LuaTable& list) {
  if (id <= 0 || list.IsEmpty()) {
    engine::Debug::LogError(
        "~Error: Update path speed fail! luaTable is null or id <= 0 --- id = " +
        std::to_string(id));
    return;
  }
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  std::map<int32_t, engine::Vector3> byIndex;
  const int64_t length = list.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = list.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable point = entry.AsTable();
    byIndex[static_cast<int32_t>(i - 1)] = engine::Vector3(
        static_cast<float>(NumberOr0(point, "x")), 0.0f, static_cast<float>(NumberOr0(point, "z")));
  }
  if (!byIndex.empty()) manager->UpdatePathItem(id, byIndex);
}

void PathfindingMgr::NewPath(int64_t id, const lua::LuaTable& list) {
  if (id < 1) {
    LogRefusedId(id);
    return;
  }
  PathfindingMgr* manager = Instance();
  if (!manager || list.IsEmpty()) return;
  manager->RemoveItem(id);
  const std::vector<engine::Vector3> points = GroundPointsOf(list);
  if (points.empty()) return;
  const TroopsMgr* marches = TroopsMgr::Instance();
  if (!manager->AddItemByPathType(
          id, points, marches ? marches->GetTroopsPathType(id) : PathType::Neutrality)) {
    engine::Debug::LogError("~Error: Add new path to dict fail!");
  }
}

void PathfindingMgr::StopPath(int64_t id, float continueTime) {
  if (id > 0 && continueTime > 0.0f) return;
  engine::Debug::LogError("~Error: Stop path speed fail! id = " + std::to_string(id) +
                          " - continueTime = " + ToInvariant(continueTime));
}

void PathfindingMgr::StopPathItem(int64_t /*id*/, float /*continueTime*/) {}

void PathfindingMgr::InitPathColor(const lua::LuaTable& table) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  if (!manager->m_pathColor.empty()) {
    throw std::logic_error("PathfindingMgr.InitPathColor: the route colours are already set");
  }
  const auto colorOf = [&table](const std::string& name) {
    return engine::Color(static_cast<float>(NumberOr0(table, (name + "_r").c_str())),
                         static_cast<float>(NumberOr0(table, (name + "_g").c_str())),
                         static_cast<float>(NumberOr0(table, (name + "_b").c_str())),
                         static_cast<float>(NumberOr0(table, (name + "_a").c_str())));
  };
  const engine::Color white = colorOf("white");
  manager->m_pathColor = {{PathType::Own, colorOf("green")},
                          {PathType::Ally, colorOf("blue")},
                          {PathType::Neutrality, white},
                          {PathType::Enemy, colorOf("red")},
                          {PathType::None, white}};
}

engine::Color PathfindingMgr::GetPathColor(PathType pathType) {
  const PathfindingMgr* manager = Instance();
  if (!manager) return engine::Color::White();
  const auto found = manager->m_pathColor.find(pathType);
  return found == manager->m_pathColor.end() ? engine::Color::White() : found->second;
}

void PathfindingMgr::SetPathActive(int64_t id, bool bActive) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  const auto found = manager->_lines.find(id);
  if (found != manager->_lines.end()) found->second.active = bActive;
}

}  // namespace orvessa
