/*
 * Keeps the route lines on the map, one record per id in m_pathItemDict, each with a scene object
 * that shows it. NewPath and NewPathByTroops drop the old line and build a new one through
 * AddItemByPathType, which takes a record from one pool and a line object from another or from the
 * template. The update methods only change a line that is already registered. RemoveItem clears a
 * record, unregisters it and gives it back to the record pool. OnWake has to run before the first
 * line unless the nodes and the template are already assigned.
 */
#include "formations/PathfindingMgr.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/DungeonMgr.h"
#include "core/helper/InvariantNumbers.h"
#include "formations/PathItem.h"
#include "formations/PathTypeOfRelation.h"
#include "marches/CreatureTableReads.h"
#include "marches/TroopsData.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SafeAssetName.h"

namespace orvessa {

namespace {

// The most line objects the pool keeps; a recycled object beyond them is destroyed.
constexpr size_t kMaxPooledLineObjects = 100;
// The free line records made up front and kept at most.
constexpr int kLineRecordPoolSize = 200;
// The styles a route texture list names, in list order: Own, Ally, Neutrality, Enemy.
constexpr int64_t kTextureListLength = 4;

void LogRefusedId(int64_t id) {
  engine::Debug::LogError("~Error: Create new path fail! id <= 0 -- id = " + std::to_string(id));
}

// Map coordinates become ground points: the height is always 0.
std::vector<engine::Vector3> GroundPointsOf(const lua::LuaTable& list) {
  // The list is converted by the shared table reader and then flattened, so any height it produced
  // is dropped.
  std::vector<engine::Vector3> points = creature_tables::WorldPointsOf(list);
  for (engine::Vector3& point : points) point.y = 0.0f;
  return points;
}

// A missing key or a value that is not a number reads as 0, so incomplete script tables still give
// a usable number.
double NumberOr0(const lua::LuaTable& table, const char* key) {
  const lua::Value value = table.Get(key);
  return value.IsNumber() ? value.AsNumber() : 0.0;
}

}  // namespace

PathfindingMgr::PathfindingMgr() : m_pathItemPool(kLineRecordPoolSize) {}

PathfindingMgr::~PathfindingMgr() = default;

const engine::TypeInfo& PathfindingMgr::StaticType() {
  static const engine::TypeInfo type("PathfindingMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PathfindingMgr>(); });
  return type;
}

// Finds the nodes by their place in the hierarchy: this object is the parent of the lines, its
// first child is the pool node, and that node's first child is the line template. Reordering those
// children changes what gets cloned.
void PathfindingMgr::OnWake() {
  ComponentSingleton<PathfindingMgr>::OnWake();
  // A path node assigned beforehand skips the whole lookup, so the pool node and the template must
  // then be assigned as well.
  if (!m_pathNode) {
    engine::Transform* root = GetSceneObject()->GetTransform();
    m_pathNode = engine::Ref<engine::Transform>(root);
    // Without a pool node RecycleObj destroys objects instead of keeping them, and without a
    // template no new line object can be made.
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

// Returns null when there is no template; TakeLineObject passes that on as a failure.
engine::SceneObject* PathfindingMgr::NewSceneObject() {
  return m_troopsLineObj ? engine::Instantiate(m_troopsLineObj.Get()) : nullptr;
}

// Reuses the object that has waited longest, since RecycleObj adds at the back and this takes from
// the front. With isCreateNew false the result may be null.
engine::SceneObject* PathfindingMgr::SpawnObj(bool isCreateNew) {
  if (!m_pathObjPool.empty()) {
    const engine::Ref<engine::SceneObject> pooled = m_pathObjPool.front();
    m_pathObjPool.pop_front();
    // A pooled object may have been destroyed in the meantime; its entry is dropped and a new
    // object is made if allowed.
    if (pooled) return pooled.Get();
  }
  return isCreateNew ? NewSceneObject() : nullptr;
}

// True means the object now waits in the pool. False means there was no object or it was
// destroyed, so the caller must not use it again in either case.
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
  // The old line goes before the points are looked at, so an empty list simply removes the line.
  // It also makes AddItemByPathType build a fresh record with the current style instead of only
  // replacing points.
  RemoveItem(id);
  if (points.empty()) return;
  const TroopsMgr* marches = TroopsMgr::Instance();
  // Without a march manager the line still appears, in the neutral style.
  if (!AddItemByPathType(id, points,
                         marches ? marches->GetTroopsPathType(id) : PathType::Neutrality)) {
    engine::Debug::LogError("~Error: Add new path to dict fail!");
  }
}

// Gives the record a line object from the pool or a new one. On false the record is unchanged, and
// each caller decides what to do with it.
bool PathfindingMgr::TakeLineObject(PathItem& record) {
  engine::SceneObject* obj = SpawnObj(true);
  if (!obj) return false;
  engine::Transform* placement = obj->GetTransform();
  // The local placement is reset after the parent is set, because those values are relative to the
  // parent. A pooled object may still carry the placement of its last use.
  placement->SetParent(m_pathNode.Get(), false);
  placement->SetLocalPosition(engine::Vector3::Zero());
  placement->SetLocalRotation(engine::Quaternion::Identity());
  placement->SetLocalScale(engine::Vector3::One());
  record.Setobj(obj);
  return true;
}

bool PathfindingMgr::AddItemByPathType(int64_t id, const std::vector<engine::Vector3>& points,
                                       PathType pathType) {
  // A registered id gets new points only: its style stays as it is and pathType is ignored.
  const auto found = m_pathItemDict.find(id);
  if (found != m_pathItemDict.end()) {
    found->second->Setpoints(points);
    return true;
  }
  std::shared_ptr<PathItem> record = m_pathItemPool.Spawn(true);
  if (!record) return false;
  record->Setid(id);
  if (!TakeLineObject(*record)) {
    // The record goes back: a failed line keeps nothing.
    record->Setid(0);
    m_pathItemPool.Recycle(record);
    return false;
  }
  record->Setpoints(points);
  record->SetPathType(pathType);
  // Shown only once the points and the style are in place, so a reused object does not appear with
  // its former route.
  record->obj()->SetActive(true);
  m_pathItemDict[id] = std::move(record);
  return true;
}

// Registers a record made elsewhere and shares its ownership with the caller. A record that brings
// its own line object is registered as it is, without being reparented or activated here.
bool PathfindingMgr::AddItem(const std::shared_ptr<PathItem>& record) {
  if (!record) {
    engine::Debug::LogError("~Error:Create null path!");
    return false;
  }
  // Checked before a line object is taken, so a refused record leaves none behind.
  if (m_pathItemDict.contains(record->id())) {
    engine::Debug::LogError(
        "~Error: Add path fail! a line is registered for the id already -- id = " +
        std::to_string(record->id()));
    return false;
  }
  if (!record->obj()) {
    if (!TakeLineObject(*record)) return false;
    record->obj()->SetActive(true);
  }
  m_pathItemDict[record->id()] = record;
  return true;
}

void PathfindingMgr::SetPathType(int64_t id, int32_t pathType) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  const auto found = manager->m_pathItemDict.find(id);
  // Ids without a line are ignored, so a style set before the line exists is not remembered.
  if (found != manager->m_pathItemDict.end()) {
    found->second->SetPathType(static_cast<PathType>(pathType));
  }
}

// Removes every line and starts with a fresh record pool. RemoveItem erases from the map, so the
// loop takes the first entry again each time instead of walking an iterator that the erase would
// invalidate. Route colours and textures are kept.
void PathfindingMgr::Init() {
  while (!m_pathItemDict.empty()) RemoveItem(m_pathItemDict.begin()->first);
  m_pathItemDict.clear();
  m_pathItemPool = ClassObjectPool<PathItem>(kLineRecordPoolSize);
}

void PathfindingMgr::InitPathSearchComponent() {
  if (PathfindingMgr* manager = Instance()) manager->Init();
}

// Returns false when the id has no line, which lets NewPath and NewPathByTroops call it without
// checking first.
bool PathfindingMgr::RemoveItem(int64_t id) {
  const auto found = m_pathItemDict.find(id);
  if (found == m_pathItemDict.end()) return false;
  // This copy keeps the record alive after the erase drops the map's share, so it can still be
  // handed to the pool.
  const std::shared_ptr<PathItem> record = found->second;
  record->Clear();
  m_pathItemDict.erase(found);
  RecyclePathItem(record);
  return true;
}

bool PathfindingMgr::RemoveItem(const std::shared_ptr<PathItem>& record) {
  if (!record) return false;
  // The lookup goes by the record's id, so what gets removed is the line registered under that id.
  return RemoveItem(record->id());
}

bool PathfindingMgr::IsExistPath(int64_t id) const {
  return m_pathItemDict.contains(id);
}

// The caller shares ownership, so a script may still hold the record after its line was removed
// and the record went back to the pool.
std::shared_ptr<PathItem> PathfindingMgr::GetPathItem(int64_t id) const {
  const auto found = m_pathItemDict.find(id);
  return found == m_pathItemDict.end() ? nullptr : found->second;
}

void PathfindingMgr::RecyclePathItem(const std::shared_ptr<PathItem>& record) {
  m_pathItemPool.Recycle(record);
}

void PathfindingMgr::RemovePath(int64_t id) {
  if (id <= 0) return;
  if (PathfindingMgr* manager = Instance()) manager->RemoveItem(id);
}

// Changes points of an existing line and never creates one; an id without a line is ignored in
// UpdatePathItem.
void PathfindingMgr::UpdatePath(int64_t id, const lua::LuaTable& list) {
  if (id < 1) {
    LogRefusedId(id);
    return;
  }
  PathfindingMgr* manager = Instance();
  if (!manager || list.IsEmpty()) return;
  const std::vector<engine::Vector3> updated = GroundPointsOf(list);
  std::map<int32_t, engine::Vector3> byIndex;
  // The keys are positions counted from 0, so three points become keys 0, 1 and 2.
  for (size_t k = 0; k < updated.size(); ++k) byIndex[static_cast<int32_t>(k)] = updated[k];
  manager->UpdatePathItem(id, byIndex);
}

void PathfindingMgr::UpdatePathItem(int64_t id, const std::map<int32_t, engine::Vector3>& points) {
  const auto found = m_pathItemDict.find(id);
  if (found != m_pathItemDict.end()) found->second->UpdatePoints(id, points);
}

// Sends points by index like UpdatePath, but reads the x and z of each entry directly and leaves
// out entries that are not tables.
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
    // Lua entry 1 becomes key 0. A skipped entry leaves a gap and does not shift the rest: with
    // tables at 1 and 3 only, the keys are 0 and 2.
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
  // Removal comes before the conversion, so a list that yields no points leaves the id without a
  // line. A list caught by the IsEmpty check above leaves the current line alone.
  manager->RemoveItem(id);
  const std::vector<engine::Vector3> points = GroundPointsOf(list);
  if (points.empty()) return;
  if (!manager->AddItemByPathType(id, points, MapLineStyle(id))) {
    engine::Debug::LogError("~Error: Add new path to dict fail!");
  }
}

// In the guide the march is looked up in the dungeon, otherwise among the world marches. A missing
// manager, march or data record ends in the neutral style.
PathfindingMgr::PathType PathfindingMgr::MapLineStyle(int64_t id) {
  if (DungeonMgr::B_INGUIDE) {
    const DungeonMgr* dungeon = DungeonMgr::Instance();
    const std::shared_ptr<DungeonTroopsItem> march = dungeon ? dungeon->GetTroops(id) : nullptr;
    const TroopsData* data = march ? march->troopsData().get() : nullptr;
    // Relation 2 gives Ally, for example, while -1 stands for no data and falls to the default
    // case, Neutrality.
    return PathTypeOfRelation(data ? data->relation : -1);
  }
  const TroopsMgr* marches = TroopsMgr::Instance();
  return marches ? marches->GetTroopsPathType(id) : PathType::Neutrality;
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
  // The colours can be set once per manager. The map is never empty after the first call, so a
  // second call throws, and Init does not reset it.
  if (!manager->m_pathColor.empty()) {
    throw std::logic_error("PathfindingMgr.InitPathColor: the route colours are already set");
  }
  // Builds a colour from four flat keys: "green" reads green_r, green_g, green_b and green_a. A
  // missing part is 0, so leaving out the _a key gives a fully transparent colour.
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

// White is returned without a manager and also before InitPathColor has run, so callers get a
// usable colour at any time.
engine::Color PathfindingMgr::GetPathColor(PathType pathType) {
  const PathfindingMgr* manager = Instance();
  if (!manager) return engine::Color::White();
  const auto found = manager->m_pathColor.find(pathType);
  return found == manager->m_pathColor.end() ? engine::Color::White() : found->second;
}

void PathfindingMgr::SetPathActive(int64_t id, bool bActive) {
  PathfindingMgr* manager = Instance();
  if (!manager) return;
  const auto found = manager->m_pathItemDict.find(id);
  if (found != manager->m_pathItemDict.end()) found->second->SetPathActive(bActive);
}

// The two lists are handled separately, so a missing or rejected point list does not stop the
// arrow list from loading.
void PathfindingMgr::InitPathTextureRes(const lua::LuaTable& table) {
  PathfindingMgr* manager = Instance();
  if (!manager || table.IsEmpty()) return;
  manager->LoadTextureList(table, "ltPointRes", &PathfindingMgr::m_pathPointTextureResDist);
  manager->LoadTextureList(table, "ltArrowRes", &PathfindingMgr::m_pathArrowTextureResDist);
}

// Collects the paths, rejects the whole list if a path repeats, then starts one load per remaining
// path. The map is passed as a pointer to member because it is filled in a callback, which must
// first check that the manager still exists.
void PathfindingMgr::LoadTextureList(const lua::LuaTable& table, const char* key,
                                     TextureMap PathfindingMgr::*textures) {
  const lua::Value listValue = table.Get(key);
  if (listValue.GetKind() != lua::Value::Kind::Table) return;
  const lua::LuaTable list = listValue.AsTable();
  std::map<int32_t, std::string> paths;
  for (int64_t entry = 1; entry <= kTextureListLength; ++entry) {
    const lua::Value path = list.Get(entry);
    if (path.GetKind() == lua::Value::Kind::String) {
      // Keys count from 0, so entry 4 is stored under 3. TextureOf looks textures up by the
      // numeric value of PathType, so the list order has to match those values.
      paths[static_cast<int32_t>(entry - 1)] = path.AsString();
    } else if (!path.IsNil()) {
      engine::Debug::LogError(std::string("~Error: Init path texture fail! ") + key + "[" +
                              std::to_string(entry) + "] is no asset path");
    }
  }
  // Each style has a texture of its own: a list naming one path for two styles is a mistake in
  // the scripts, and no guess at the meant texture is made.
  std::set<std::string> distinct;
  for (const auto& [style, path] : paths) {
    // Runs over the full list before any load starts, so a rejected list leaves the textures
    // already held untouched.
    if (!distinct.insert(path).second) {
      engine::Debug::LogError(std::string("~Error: Init path texture fail! ") + key +
                              " names one path for two styles, entry " + std::to_string(style + 1));
      return;
    }
  }
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) return;
  const engine::Ref<PathfindingMgr> self(this);
  for (const auto& [style, path] : paths) {
    // A script's path must stay inside the assets before the cache is asked to open it.
    if (!IsSafeAssetPath(path, "PathfindingMgr.InitPathTextureRes")) {
      // The shared check's warning shows the path; control characters never reach this line.
      engine::Debug::LogError(std::string("~Error: Init path texture fail! ") + key + "[" +
                              std::to_string(style + 1) + "] leaves the assets");
      // Only this entry is left out; the other styles still load.
      continue;
    }
    const int32_t value = style;
    // The texture is not in place when this method returns unless the cache answers at once. Until
    // then TextureOf gives the neutral texture or null. An asset that is not a Texture2D is stored
    // as an empty reference, which TextureOf treats as missing.
    cache->LoadAsync(path, [self, textures, value](engine::Object* asset) {
      if (!self) return;
      (self.Get()->*textures)[value] =
          engine::Ref<engine::Texture2D>(dynamic_cast<engine::Texture2D*>(asset));
    });
  }
}

engine::Texture2D* PathfindingMgr::TextureOf(const TextureMap& textures, PathType pathType) {
  // Tries the requested style first and Neutrality second. If Enemy has no loaded texture the
  // neutral one is used, and null is returned only when both are missing, so callers have to
  // handle null.
  for (const PathType style : {pathType, PathType::Neutrality}) {
    const auto found = textures.find(static_cast<int32_t>(style));
    if (found != textures.end() && found->second) return found->second.Get();
  }
  return nullptr;
}

engine::Texture2D* PathfindingMgr::GetPathPointTexture(PathType pathType) const {
  return TextureOf(m_pathPointTextureResDist, pathType);
}

engine::Texture2D* PathfindingMgr::GetPathArrowTexture(PathType pathType) const {
  return TextureOf(m_pathArrowTextureResDist, pathType);
}

}  // namespace orvessa
